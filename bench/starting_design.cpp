#include "bench/starting_design.hpp"

#include "calc/core_calc.hpp"
#include "calc/load_calc.hpp"

calc::DesignState startingDesign() {
    calc::DesignState s;
    calc::applyDefaults(s);
    s.Pz = 100;
    s.Cos100 = 80;
    s.uk = 10.0L; // %, Uk slider at 100
    s.Pk = 4.0L;  // W
    return s;
}

calc::DesignState computedDesign() {
    calc::DesignState s = startingDesign();
    calc::computeCoreAndWinding(s);
    calc::computeLoadState(s);
    return s;
}
