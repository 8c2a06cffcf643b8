// The cache files of server messages: what the drawer and the message bubbles read before the
// push service answers, and without a connection. Their keys and value forms are fixed, since
// files written by one version of the app are read by the next.

#include <gtest/gtest.h>

#include <climits>

#include "bridge/BridgeFixture.h"
#include "platform/files/PropertyList.h"

namespace mokt {
namespace {

using Messages = std::vector<Ref<MessageData>>;

Ref<MessageData> message(int i) {
    MessageData* m = MessageData::create();
    m->text = "news " + std::to_string(i);
    m->title = "title " + std::to_string(i);
    m->type = i % 7;
    m->updatedAt = 12.5f + float(i);
    m->indexToShare = i;
    m->packageID = "package" + std::to_string(i);
    return m;
}

class MessageCacheTest : public test::BridgeFixture {
protected:
    SceneManager& settings = *SceneManager::sharedManager();
};

TEST_F(MessageCacheTest, AListComesBackWholeAndInOrderUnderGaplessItemKeys) {
    Messages list;
    for (int i = 0; i <= 100; ++i) {
        list.push_back(message(i));
    }
    settings.saveArray(list, "messageTempFile");

    // The file as the next start finds it: every value a string, the title under "titile".
    const Value file = readPropertyList(data / "messageTempFile.zenta");
    ASSERT_EQ(file.size(), 101u);
    const Value& first = file["item_00"];
    EXPECT_EQ(first["titile"].asString(), "title 0");
    EXPECT_EQ(first["date"].asString(), "12.500000");
    EXPECT_EQ(first["type"].asString(), "0");
    EXPECT_TRUE(file["item_09"].isMap());
    EXPECT_TRUE(file["item_100"].isMap()) << "three digits past 99";

    const Messages back = settings.loadArray("messageTempFile");
    ASSERT_EQ(back.size(), 101u);
    for (int i : {0, 9, 10, 99, 100}) {
        const MessageData& m = *back[size_t(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(m.text, "news " + std::to_string(i));
        EXPECT_EQ(m.title, "title " + std::to_string(i));
        EXPECT_EQ(m.type, i % 7);
        EXPECT_FLOAT_EQ(m.updatedAt, 12.5f + float(i));
        EXPECT_EQ(m.indexToShare, i);
        EXPECT_EQ(m.packageID, "package" + std::to_string(i));
    }
}

TEST_F(MessageCacheTest, EmptyListsAndMissingFieldsReadBackAsNothing) {
    // An empty list still replaces the file, so that old messages do not come back.
    settings.saveArray({message(0), message(1)}, "messageBubbleTempFile");
    settings.saveArray({}, "messageBubbleTempFile");
    EXPECT_TRUE(data.exists("messageBubbleTempFile.zenta"));
    EXPECT_TRUE(settings.loadArray("messageBubbleTempFile").empty());
    EXPECT_TRUE(settings.loadArray("messageMarchentBubbleTempFile").empty()) << "no file";

    // A message without title and package: the empty texts, and the defaults of the rest.
    MessageData* bare = MessageData::create();
    bare->text = "hello";
    settings.saveArray({bare}, "messageTempFile");
    const Messages back = settings.loadArray("messageTempFile");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->title, "");
    EXPECT_EQ(back[0]->packageID, "");
    EXPECT_EQ(back[0]->type, -1);
    EXPECT_EQ(back[0]->indexToShare, -1);

    // A hand-damaged file: reading stops at the first missing item.
    writePropertyList(
        data / "messageTempFile.zenta",
        ValueMap{{"item_00", ValueMap{{"text", "a"}}}, {"item_02", ValueMap{{"text", "c"}}}});
    EXPECT_EQ(settings.loadArray("messageTempFile").size(), 1u);
}

TEST_F(MessageCacheTest, NumbersBeyondAnIntAreHeldAtItsEnds) {
    // Numbers of any size may stand in a damaged cache: each is held within an int, and NaN
    // reads as 0.
    const std::string huge(70, '9');
    writePropertyList(
        data / "messageTempFile.zenta",
        ValueMap{{"item_00", ValueMap{{"type", Value(huge)}, {"indexToShare", Value("-" + huge)}}},
                 {"item_01", ValueMap{{"type", Value("1e300")}, {"indexToShare", Value("nan")}}}});
    const Messages back = settings.loadArray("messageTempFile");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->type, INT_MAX);
    EXPECT_EQ(back[0]->indexToShare, INT_MIN);
    EXPECT_EQ(back[1]->type, INT_MAX);
    EXPECT_EQ(back[1]->indexToShare, 0);
}

TEST_F(MessageCacheTest, TheMessageABubbleMustShowFirstIsKeptAloneOrNotAtAll) {
    EXPECT_EQ(settings.getPackageMessageData(), nullptr);
    settings.setPackageMessageData(message(3));
    Ref<MessageData> kept = settings.getPackageMessageData();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->text, "news 3");
    settings.setPackageMessageData(nullptr);
    EXPECT_EQ(settings.getPackageMessageData(), nullptr);
    EXPECT_TRUE(data.exists("FILE_NAME_MESSAGE_DATA_BUBBLE.zenta"));
}

TEST_F(MessageCacheTest, ATextWithCharactersXmlCannotHoldIsSavedWithoutThem) {
    using namespace std::string_literals;
    Ref<MessageData> odd = message(1);
    odd->text = "before\0\x01\xEF\xBF\xBE"s + "after";  // U+0000, U+0001, U+FFFE
    odd->title = "\0title"s;
    settings.saveArray({odd, message(2)}, "messageTempFile");

    // Nothing that an XML 1.0 reader refuses: no such bytes, and no references to them.
    const std::string file = data.read("messageTempFile.zenta");
    EXPECT_EQ(file.find("&#"), std::string::npos) << file;
    EXPECT_EQ(file.find("\xEF\xBF\xBE"), std::string::npos) << file;
    for (const char ch : file) {
        EXPECT_TRUE(static_cast<unsigned char>(ch) >= 0x20 || ch == '\t' || ch == '\n')
            << "byte " << int(ch);
    }
    const Messages back = settings.loadArray("messageTempFile");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->text, "beforeafter");
    EXPECT_EQ(back[0]->title, "title");
    EXPECT_EQ(back[1]->text, "news 2") << "the message after it";
}

}  // namespace
}  // namespace mokt
