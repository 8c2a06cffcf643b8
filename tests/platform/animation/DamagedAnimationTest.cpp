// Damaged animation files and sheets: no node, one log line that names the file and the reason.

#include <gtest/gtest.h>

#include "platform/animation/AnimationNode.h"
#include "platform/animation/Fixtures.h"
#include "support/Stage.h"

namespace mokt {
namespace {

using test::plist;

// Feeds broken animation texts to node creation and expects a null node and exactly one log line
// each time. The texts are built from the inside out: a key goes into a part and section, the
// section into a file with a canvas and frame rate, and that into a property list. A case can thus
// spoil one level and take sound text for the levels around it. The undamaged text is loaded as
// well, as proof that the helpers themselves produce a valid file.
const std::string kKey =
    "<array><integer>0</integer><real>1</real><real>2</real><real>1</real><real>1</real>"
    "<real>0</real><integer>255</integer></array>";

// Canvas and frame rate are valid here, so a refusal must come from the section text. An empty
// argument gives an empty section list.
std::string withSection(const std::string& section) {
    return plist(
        "<dict><key>canvas</key><array><real>100</real><real>100</real></array>"
        "<key>fps</key><integer>10</integer><key>sections</key><array>" +
        section + "</array></dict>");
}

// With the default of 4 frames, keys may stand at frames 0 to 3.
std::string withKeys(const std::string& keys, int frames = 4) {
    return withSection("<dict><key>name</key><string>Idle1</string><key>frames</key><integer>" +
                       std::to_string(frames) +
                       "</integer><key>parts</key><array><dict><key>frame</key><string>f</string>"
                       "<key>keys</key><array>" +
                       keys + "</array></dict></array></dict>");
}

struct Damage {
    // Shown in the trace when a case fails, as the loop would otherwise not tell which one it was.
    const char* what;
    std::string text;
};

class DamagedAnimationTest : public test::Stage {
protected:
    // Animations loaded by other tests are dropped first, and those loaded here are not left
    // behind.
    DamagedAnimationTest() { AnimationCache::shared().removeAll(); }
    ~DamagedAnimationTest() override { AnimationCache::shared().removeAll(); }
};

TEST_F(DamagedAnimationTest, EachDamageGivesNoNodeAndOneLineNamingTheFile) {
    const std::string good = withKeys(kKey);
    // Some cases sit right at a limit. With 0 frames even a key at frame 0 is past the section,
    // and with 4 frames a key at 9 is beyond the end. The same key twice counts as out of order,
    // so key frames must rise strictly, not merely never fall.
    const Damage cases[] = {
        {"empty file", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not a property list", "hello"},
        {"root is a list", plist("<array/>")},
        {"no canvas", plist("<dict><key>fps</key><integer>10</integer></dict>")},
        {"canvas of strings",
         plist("<dict><key>canvas</key><array><string>a</string><string>b</string></array>"
               "<key>fps</key><integer>10</integer></dict>")},
        {"negative canvas",
         plist("<dict><key>canvas</key><array><real>-1</real><real>10</real></array>"
               "<key>fps</key><integer>10</integer></dict>")},
        {"fps zero", plist("<dict><key>canvas</key><array><real>1</real><real>1</real></array>"
                           "<key>fps</key><integer>0</integer></dict>")},
        {"fps as text", plist("<dict><key>canvas</key><array><real>1</real><real>1</real></array>"
                              "<key>fps</key><string>10</string></dict>")},
        {"missing sections",
         plist("<dict><key>canvas</key><array><real>1</real><real>1</real></array>"
               "<key>fps</key><integer>10</integer></dict>")},
        {"empty sections", withSection("")},
        {"section without name",
         withSection("<dict><key>frames</key><integer>1</integer><key>parts</key><array/></dict>")},
        {"negative frame count",
         withSection("<dict><key>name</key><string>A</string><key>frames</key><integer>-5</integer>"
                     "<key>parts</key><array/></dict>")},
        {"huge frame count",
         withSection("<dict><key>name</key><string>A</string><key>frames</key>"
                     "<integer>9000000000000</integer><key>parts</key><array/></dict>")},
        {"frame count as real",
         withSection("<dict><key>name</key><string>A</string><key>frames</key><real>2.5</real>"
                     "<key>parts</key><array/></dict>")},
        {"parts not a list",
         withSection("<dict><key>name</key><string>A</string><key>frames</key><integer>2</integer>"
                     "<key>parts</key><string>x</string></dict>")},
        {"duplicate section",
         withSection("<dict><key>name</key><string>A</string><key>frames</key><integer>1</integer>"
                     "<key>parts</key><array/></dict>"
                     "<dict><key>name</key><string>A</string><key>frames</key><integer>1</integer>"
                     "<key>parts</key><array/></dict>")},
        {"part without keys", withKeys("")},
        {"short key", withKeys("<array><integer>0</integer><real>1</real></array>")},
        {"key frame past the section", withKeys(kKey, 0)},
        {"key frame beyond the end",
         withKeys("<array><integer>9</integer><real>1</real><real>2</real><real>1</real>"
                  "<real>1</real><real>0</real><integer>255</integer></array>")},
        {"keys out of order", withKeys(kKey + kKey)},
        {"opacity out of range",
         withKeys("<array><integer>0</integer><real>1</real><real>2</real><real>1</real>"
                  "<real>1</real><real>0</real><integer>900</integer></array>")},
        {"position as text",
         withKeys("<array><integer>0</integer><string>x</string><real>2</real><real>1</real>"
                  "<real>1</real><real>0</real><integer>255</integer></array>")},
        {"frame name of the wrong type",
         withKeys("<array><integer>0</integer><real>1</real><real>2</real><real>1</real>"
                  "<real>1</real><real>0</real><integer>255</integer><integer>3</integer>"
                  "</array>")},
    };
    test::ScratchDir dir;
    // Numbering gives each case a file name of its own, so nothing remembered for an earlier file
    // can answer for this one, and the name in the log line must be that of the current case.
    int index = 0;
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        const std::string file =
            dir.write("damaged" + std::to_string(index++) + ".sam", damage.text);
        // A new recorder for each case starts with no lines, so the count covers this one creation
        // only.
        test::LogRecorder log;
        EXPECT_EQ(AnimationNode::create(file, 1, nullptr), nullptr);
        // Stops the test when the count is wrong, since the next line reads the first entry.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(file), std::string::npos) << log.lines[0];
    }
    // The good one loads, so the table tests what it means to; whole numbers may come as reals.
    EXPECT_TRUE(AnimationNode::create(dir.write("good.sam", good), 1, nullptr));
    std::string reals = good;
    // The first match is the frame rate, as the canvas before it is written in reals. 21 is the
    // length of the text being replaced: 9 for the opening tag, 2 for the digits and 10 for the
    // closing tag.
    reals.replace(reals.find("<integer>10</integer>"), 21, "<real>10.0</real>");
    EXPECT_TRUE(AnimationNode::create(dir.write("reals.sam", reals), 1, nullptr));
}

TEST_F(DamagedAnimationTest, MissingFileOrSheetGivesNoNodeAndOneLine) {
    test::ScratchDir dir;
    const std::string good = dir.write("good.sam", withKeys(kKey));
    // The first pair has no animation file and names no sheet; the second has a good file with an
    // absent sheet. The log line must name whichever one is missing, so the sheet is looked for
    // only when one was given.
    for (const auto& [file, sheet] : {std::pair{dir.path("missing.sam"), std::string()},
                                      std::pair{good, dir.path("none.plist")}}) {
        test::LogRecorder log;
        EXPECT_EQ(AnimationNode::create(file, 1, nullptr, sheet), nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(sheet.empty() ? file : sheet), std::string::npos);
    }
}

}  // namespace
}  // namespace mokt
