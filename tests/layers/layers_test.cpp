// SPDX-License-Identifier: MIT

#include "tests/layers/source_layers.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

const layers::QtHeaders qt{MAVEK_QTCORE_HEADERS, MAVEK_QTWIDGETS_HEADERS};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

// The program's own tree, as it is when the test runs.
TEST(Layers, TheSourceTreeIncludesOnlyDownwards) {
    const std::vector<std::string> found = layers::violations(MAVEK_SOURCE_DIR, qt);
    EXPECT_TRUE(found.empty()) << joined(found);
}

// One planted file with one include, in a tree of its own, and what the check says of it.
struct Planted {
    const char* name;
    const char* file;    // relative to the tree's root
    const char* include; // the line
    const char* refused; // a part of the message, empty where the include is allowed
};

void PrintTo(const Planted& p, std::ostream* os) {
    *os << p.name;
}

class PlantedInclude : public testing::TestWithParam<Planted> {};

TEST_P(PlantedInclude, IsNamedWithItsFileWhereRefused) {
    const Planted& p = GetParam();
    const fs::path root =
        fs::temp_directory_path() / ("mavek-layers-" + std::to_string(std::random_device{}()));
    fs::create_directories((root / p.file).parent_path());
    std::ofstream(root / p.file) << "// SPDX-License-Identifier: MIT\n\n" << p.include << '\n';
    const std::vector<std::string> found = layers::violations(root, qt);
    fs::remove_all(root);
    if (std::string(p.refused).empty()) {
        EXPECT_TRUE(found.empty()) << joined(found);
        return;
    }
    ASSERT_EQ(found.size(), 1U) << joined(found);
    EXPECT_NE(found.front().find(std::string(p.file) + ":3: includes"), std::string::npos)
        << found.front();
    EXPECT_NE(found.front().find(p.refused), std::string::npos) << found.front();
}

INSTANTIATE_TEST_SUITE_P(
    Layers, PlantedInclude,
    testing::Values(
        Planted{"calcIncludesWindow", "calc/a.hpp", "#include \"window/mavek.hpp\"", "upward"},
        Planted{"documentIncludesLiveDesign", "document/b.cpp",
                "#include \"livedesign/live_design.hpp\"", "upward"},
        Planted{"readoutsIncludesOptimiser", "readouts/c.cpp",
                "#include \"optimiser/design_search.hpp\"", "each other"},
        Planted{"chartIncludesCalc", "chart/d.cpp", "#include \"calc/design_state.hpp\"",
                "none of ours"},
        Planted{"documentIncludesChart", "document/e.cpp", "#include \"chart/tchart.hpp\"",
                "use chart"},
        Planted{"programIncludesATest", "window/f.cpp", "#include \"tests/fixtures/x.hpp\"",
                "no test"},
        Planted{"buildsheetIncludesQt", "buildsheet/g.cpp", "#include <QString>", "no Qt"},
        Planted{"liveDesignIncludesQtGui", "livedesign/h.cpp", "#include <QColor>", "QtCore"},
        Planted{"printoutIncludesWidgets", "printout/i.cpp", "#include <QPushButton>", "QtWidgets"},
        Planted{"windowIncludesDownwards", "window/j.cpp", "#include \"calc/design_state.hpp\"",
                ""},
        Planted{"entryIncludesChart", "k.cpp", "#include \"chart/chart_model.hpp\"", ""},
        Planted{"documentIncludesQtCore", "document/l.cpp", "  #  include <QString>", ""},
        Planted{"printoutPaints", "printout/m.cpp", "#include <QPainter>", ""},
        Planted{"releaseInfoAnywhere", "calc/n.cpp", "#include \"release_info.hpp\"", ""},
        Planted{"optimiserIncludesBuildSheet", "optimiser/o.cpp",
                "#include \"buildsheet/build_sheet.hpp\"", ""}),
    [](const testing::TestParamInfo<Planted>& planted) { return std::string(planted.param.name); });

} // namespace
