#pragma once

#include "calc/design_state.hpp"

// The design the program opens with, its load sliders at their starting positions.
calc::DesignState startingDesign();

// The same with every result computed, as after the first refresh.
calc::DesignState computedDesign();
