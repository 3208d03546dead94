/*
 * Checks two unrelated toolkit helpers: turning raw char text into a QString, and a model whose
 * cells can answer a role with data from a neighbouring column. The conversion test feeds byte
 * strings through the path without a codec, then names a codec explicitly. The mapping test fills
 * a small grid, registers mappings and reads back through QModelIndex::data, the way a view would.
 */
#include <gtest/gtest.h>

#include <QStandardItem>
#include <QTextCodec>

#include "TaloraGUIToolkit/ItemModels.h"
#include "TaloraGUIToolkit/TextConvert.h"

namespace {

using TaloraGUIToolkit::ConvertToUnicode;

TEST(ConvertToUnicode, Utf8OrLatin1WithoutACodec)
{
    struct Case
    {
        const char* in;
        QString out;
    };
    const Case cases[] = {
        {"WPA2-personal", QStringLiteral("WPA2-personal")},
        {"", QString()},
        {"caf\xC3\xA9", QStringLiteral("caf\u00e9")},
        // Not UTF-8: a single-byte text, read as Latin-1.
        {"caf\xE9", QStringLiteral("caf\u00e9")},
        // A truncated UTF-8 sequence at the end is not UTF-8 either.
        {"ab\xC3", QStringLiteral("ab\u00c3")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertToUnicode(c.in, nullptr), c.out) << c.in;
    // QString compares null and empty as equal, so the null result for a null pointer needs its
    // own check.
    EXPECT_TRUE(ConvertToUnicode(nullptr, nullptr).isNull());
    QTextCodec* latin1 = QTextCodec::codecForName("ISO-8859-1");
    ASSERT_NE(latin1, nullptr);
    // A given codec wins even over valid UTF-8: the bytes C3 A9 become two Latin-1 characters
    // here, not the single one of the table above.
    EXPECT_EQ(ConvertToUnicode("caf\xC3\xA9", latin1), QStringLiteral("caf\u00c3\u00a9"));
}

TEST(ModelKeyMapping, RoleOfOneColumnReadsAnotherColumnOfTheSameRow)
{
    TaloraGUIToolkit::CStandardItemModel model;
    model.setColumnCount(3);
    for (int row = 0; row < 2; ++row) {
        model.appendRow({new QStandardItem(QStringLiteral("name%1").arg(row)),
                         new QStandardItem(QStringLiteral("ip%1").arg(row)),
                         new QStandardItem(QStringLiteral("mac%1").arg(row))});
    }
    // Only row 1 gets this role, so the same mapping must give "own" for row 1 and an invalid
    // value for row 0.
    model.item(1, 2)->setData(QStringLiteral("own"), Qt::UserRole + 5);
    model.KeyMapping().AddMapping(0, Qt::UserRole + 1, 1, Qt::DisplayRole);
    model.KeyMapping().AddMapping(0, Qt::UserRole + 2, 2, Qt::DisplayRole);
    model.KeyMapping().AddMapping(0, Qt::UserRole + 3, 2, Qt::UserRole + 5);
    // A mapping onto its own column and role reads the cell itself.
    model.KeyMapping().AddMapping(1, Qt::DisplayRole, 1, Qt::DisplayRole);

    EXPECT_EQ(model.index(1, 0).data(Qt::UserRole + 1).toString(), QStringLiteral("ip1"));
    EXPECT_EQ(model.index(0, 0).data(Qt::UserRole + 2).toString(), QStringLiteral("mac0"));
    EXPECT_EQ(model.index(1, 0).data(Qt::UserRole + 3).toString(), QStringLiteral("own"));
    EXPECT_FALSE(model.index(0, 0).data(Qt::UserRole + 3).isValid());
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("name1"));
    EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("ip1"));
    // Other columns are not mapped.
    EXPECT_FALSE(model.index(1, 1).data(Qt::UserRole + 1).isValid());

    // A mapping to a column the model does not have gives nothing.
    model.KeyMapping().AddMapping(0, Qt::UserRole + 4, 9, Qt::DisplayRole);
    EXPECT_FALSE(model.index(0, 0).data(Qt::UserRole + 4).isValid());
}

} // namespace
