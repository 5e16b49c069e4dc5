// The cells of a report column over the records of a data table: the INVID
// filter, the calculated depth variables of samples, the translated titles,
// the cell designs and the pictures.
#include "graphics/charts/mesdata/Quarvo_ReportColumn.h"

#include "graphics/charts/mesdata/MesdataTestSupport_test.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"

namespace {

// A column definition with fixed answers, except for Macro, PictureColumn and Document, which a
// test sets before the call.
class FakeColumn : public IReportColumnDefinition {
public:
    QString TextMacro() const override { return Macro; }
    void TranslationSettings(quint8, qint32& ALanguage, TSVO_TransOpts& AOptions) const override
    {
        ALanguage = 0;
        AOptions = 0;
    }
    bool RTFTitle() const override { return false; }
    // The field in the title makes it differ per record, which shows that each cell's title is
    // translated against its own record.
    QString ColumnTitle(bool) const override { return QStringLiteral("Sample $INVID$"); }
    bool IsStatisticsReport() const override { return false; }
    bool IsPictureColumn() const override { return PictureColumn; }
    bool PictureIsDocument() const override { return Document; }
    // Gives a text unlike that of the cell, so a test can tell which of the two became the picture
    // name.
    QString PictureMacro() const override { return QStringLiteral("doc-$INVZEND$"); }
    void CalculateCellDesignAndURL(TReportCell& ACell) const override
    {
        // Depends on the cell text, so the design comes out right just when the text was filled in
        // first: "4 - 4.5" is deep, "1.5 - 2" is plain.
        ACell.Design =
            ACell.Text.startsWith(QLatin1Char('4')) ? QStringLiteral("deep") : QStringLiteral("plain");
    }
    QString Macro = QStringLiteral("$INVZBEG$ - $INVZEND$");
    bool PictureColumn = false;
    bool Document = false;
};

class ReportColumn : public MesdataTest {
protected:
    // Text, design and translated title of a cell in one string, so that the three are compared as
    // belonging together.
    QStringList Texts() const
    {
        QStringList texts;
        for (const TReportCell& c : Result.Cells)
            texts << c.Text + QLatin1Char('|') + c.Design + QLatin1Char('|') + c.TranslatedTitle;
        return texts;
    }
    TReportColumnResult Result;
    FakeColumn Column;
};

TEST_F(ReportColumn, OneCellPerRecordOfTheListedINVIDs)
{
    TYClass_Table& samples = *Object().TABLES_TableNeeded(9);
    // The null list means no filter, so both samples give a cell; the column title is then that of
    // the first one.
    CalcYReportColumn(Object(), samples, nullptr, Column, 0, QString(), 1, Result);
    EXPECT_EQ(Texts(),
              (QStringList{"1.5 - 2|plain|Sample " + kMesSample1, "4 - 4.5|deep|Sample " + kMesSample2}));
    EXPECT_EQ(Result.Title, QStringLiteral("Sample ") + kMesSample1);
    EXPECT_TRUE(Result.Cells[0].TitleTranslated);
    EXPECT_FALSE(Result.Cells[0].Picture);

    // Calls append to the result. Without this reset the two cells from above would stay and the
    // size below would be 3, not 1.
    Result = TReportColumnResult();
    const QStringList only{kMesSample2};
    Column.PictureColumn = true;
    CalcYReportColumn(Object(), samples, &only, Column, 0, QString(), 1, Result);
    ASSERT_EQ(Result.Cells.size(), 1u);
    EXPECT_EQ(Result.Cells[0].Text, QStringLiteral("4 - 4.5"));
    // A picture column shows the cell text, or the document the picture macro names.
    EXPECT_TRUE(Result.Cells[0].Picture);
    EXPECT_EQ(Result.Cells[0].PictureName, QStringLiteral("4 - 4.5"));
    Result = TReportColumnResult();
    // PictureColumn is still true from the run above; Document has an effect just together with
    // it.
    Column.Document = true;
    CalcYReportColumn(Object(), samples, &only, Column, 0, QString(), 1, Result);
    EXPECT_EQ(Result.Cells[0].PictureName, QStringLiteral("doc-4.5"));

    // No record of the list: no cell, no title.
    Result = TReportColumnResult();
    const QStringList none{QStringLiteral("XYZ")};
    CalcYReportColumn(Object(), samples, &none, Column, 0, QString(), 1, Result);
    EXPECT_TRUE(Result.Cells.empty());
    EXPECT_TRUE(Result.Title.isEmpty());
}

TEST_F(ReportColumn, ALayerTableGivesOneCellPerLayerInDepthOrder)
{
    auto layers = TY_Quarvo::CreateRoot<TYClass_Table>();
    layers->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("LAYERS"));
    // Type 2 sends the table down the layer path, which reads its texts from the graphics service
    // and not from the records directly.
    layers->TableStructure()->GetDescription()->SetTab_Type(2);
    layers->FieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    layers->FieldDefs()->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 20, 0);
    for (const auto& [depth, petro] : {std::pair{"1.2", "clay"}, {"3.5", "sand"}, {"6", "gravel"}}) {
        TYClass_Record* r = layers->AppendRecord();
        r->SetValue(0, QString::fromLatin1(depth));
        r->SetValue(1, QString::fromLatin1(petro));
    }
    auto graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
    // The macro names a field of the layer table, since the default one asks for sample depths
    // that this table does not have.
    Column.Macro = QStringLiteral("$PETRO$");
    CalcYReportColumn(Object(), *layers, nullptr, Column, 0, QString(), 1, Result, graphics.get());
    QStringList texts;
    for (const TReportCell& c : Result.Cells)
        texts << c.Text;
    EXPECT_EQ(texts, (QStringList{"clay", "sand", "gravel"}));
    ASSERT_EQ(Result.Cells.size(), 3u);
    // The cell points at the record in the table itself, not at a copy, so the table has to
    // outlive the result.
    EXPECT_EQ(Result.Cells[1].Record, layers->GetRecord(1));

    // Without the layer service there are no layer texts.
    TReportColumnResult none;
    CalcYReportColumn(Object(), *layers, nullptr, Column, 0, QString(), 1, none);
    EXPECT_TRUE(none.Cells.empty());
}

}  // namespace
