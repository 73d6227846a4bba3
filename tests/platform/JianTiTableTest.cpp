// The browser build's traditional-to-simplified table converts as OpenCC's t2s does, on OpenCC's own
// dictionaries dumped the way the web build dumps them (opencc_dict's text format).
#include <gtest/gtest.h>
#include <QRandomGenerator>
#include <QStringList>
#include <opencc/MarisaDict.hpp>
#include <opencc/SimpleConverter.hpp>
#include <opencc/TextDict.hpp>

#include <cstdio>

#include "platform/JianTiTable.h"

namespace jcyl::platform {
namespace {

QString DumpedAsText(const char* name) {
    FILE* in = std::fopen((std::string("/usr/share/opencc/") + name + ".ocd2").c_str(), "rb");
    if (!in) return {};
    const opencc::MarisaDictPtr dict = opencc::MarisaDict::NewFromFile(in);
    std::fclose(in);
    FILE* out = std::tmpfile();
    opencc::TextDict::NewFromDict(*dict)->SerializeToFile(out);
    std::string text(static_cast<size_t>(std::ftell(out)), '\0');
    std::rewind(out);
    const size_t read = std::fread(text.data(), 1, text.size(), out);
    std::fclose(out);
    text.resize(read);
    return QString::fromStdString(text);
}

class JianTiTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        phrases = DumpedAsText("TSPhrases");
        characters = DumpedAsText("TSCharacters");
        ASSERT_FALSE(phrases.isEmpty());
        ASSERT_FALSE(characters.isEmpty());
        QString error;
        ASSERT_TRUE(table.Load(phrases, characters, &error)) << error.toStdString();
    }
    QString OpenCc(const QString& text) { return QString::fromStdString(t2s.Convert(text.toStdString())); }
    static QStringList Keys(const QString& dict) {
        QStringList keys;
        for (const QString& line : dict.split(u'\n', Qt::SkipEmptyParts))
            keys.append(line.section(u'\t', 0, 0));
        return keys;
    }

    QString phrases, characters;
    JianTiTable table;
    opencc::SimpleConverter t2s{"t2s.json"};
};

TEST_F(JianTiTableTest, EveryKeyOfBothDictionariesConvertsAsOpenCcDoes) {
    for (const QString& key : Keys(phrases) + Keys(characters)) {
        ASSERT_EQ(table.Convert(key), OpenCc(key)) << key.toStdString();
        // A phrase among other characters is still found where OpenCC finds it.
        const QString inText = QStringLiteral("院長") + key + QStringLiteral("醫院");
        ASSERT_EQ(table.Convert(inText), OpenCc(inText)) << inText.toStdString();
    }
}

TEST_F(JianTiTableTest, MixedTextsConvertAsOpenCcDoes) {
    // Phrases overlap and follow each other in these; characters of both dictionaries, plain ones and a
    // character beyond the basic plane between them.
    const QStringList pieces = Keys(phrases) + Keys(characters) +
                               QStringList{QStringLiteral("a"), QStringLiteral("医"), QStringLiteral("😀"),
                                           QStringLiteral("1"), QStringLiteral(" ")};
    QRandomGenerator random(29);
    for (int i = 0; i < 5000; ++i) {
        QString text;
        for (int n = random.bounded(1, 6); n > 0; --n)
            text += pieces[random.bounded(pieces.size())];
        ASSERT_EQ(table.Convert(text), OpenCc(text)) << text.toStdString();
    }
}

TEST_F(JianTiTableTest, NamesAsTheBannedWordCheckSeesThem) {
    EXPECT_EQ(table.Convert(QStringLiteral("賤人醫院")), QStringLiteral("贱人医院"));
    EXPECT_EQ(table.Convert(QStringLiteral("仁心")), QStringLiteral("仁心"));
    EXPECT_EQ(table.Convert(QString()), QString());
}

TEST(JianTiTableLoadTest, ALineThatIsNoEntryLeavesTheTableEmpty) {
    JianTiTable table;
    QString error;
    EXPECT_FALSE(table.Load(QStringLiteral("乾隆\t乾隆\n"), QStringLiteral("醫\t医\n殺\n"), &error));
    EXPECT_EQ(error, QStringLiteral("line 2 is no entry: 殺"));
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_EQ(table.Convert(QStringLiteral("醫")), QStringLiteral("醫"));
}

}  // namespace
}  // namespace jcyl::platform
