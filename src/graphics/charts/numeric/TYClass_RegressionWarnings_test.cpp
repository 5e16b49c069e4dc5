#include "graphics/charts/numeric/TYClass_RegressionWarnings.h"

#include "core/EQuarvoError.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <memory>

namespace {

// A regression as the options see it: the detailed protocol switch and the
// options as its child.
#define ProtocolOwnerStandIn_ITEMS(X) X(CHILD, 8, TYClass_RegressionLogOptions, LogOptions, "LogOptions")
// TY_Quarvo makes this the parent object of the options, and the interface lets them ask it for
// the protocol switch. The child sits under ident 8, as in a regression.
class ProtocolOwnerStandIn : public TY_Quarvo, public IQuarvoRegressionProtocolOwner {
    QUARVO_CLASS(ProtocolOwnerStandIn, TY_Quarvo)
    QUARVO_ITEMS(ProtocolOwnerStandIn)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
    bool UseDetailProtocol() const override { return Detail; }
    // On by default, so the fixture starts in a state where CanLog holds; tests clear it to switch
    // the protocol off.
    bool Detail = true;
};
QUARVO_CLASS_IMPL(ProtocolOwnerStandIn)
QUARVO_ITEMS_IMPL(ProtocolOwnerStandIn)

QByteArray FileBytes(const QString& AName)
{
    QFile f(AName);
    // The marker keeps a file that cannot be opened apart from one that exists and is empty.
    // Without QIODevice::Text the CR LF pairs arrive unchanged and can be compared.
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
}

class RegressionProtocol : public ChartsTest {
protected:
    RegressionProtocol()
    {
        RegisterQuarvoClass<ProtocolOwnerStandIn>(60410);
        Store = std::make_unique<TQuarvoSettingsStore>(SettingsDir.path());
        // The store has to be set before ConfirmLogFolder below, because the list of confirmed
        // folders is kept in the user settings.
        SetQuarvoSettingsStore(Store.get());
        Owner = TY_Quarvo::CreateRoot<ProtocolOwnerStandIn>();
        Options()->SetLogFolder(LogDir.path());
        TYClass_RegressionLogOptions::ConfirmLogFolder(LogDir.path());
        Warnings = TY_Quarvo::CreateRoot<TYClass_RegressionWarningList>();
    }
    // A destructor's body runs before the members are destroyed, so the global pointer is cleared
    // while Store still exists.
    ~RegressionProtocol() override { SetQuarvoSettingsStore(nullptr); }
    TYClass_RegressionLogOptions* Options() { return Owner->LogOptions(); }
    QStringList Files() const { return QDir(LogDir.path()).entryList(QDir::Files, QDir::Name); }

    // Members are destroyed in reverse order: the store goes before the two folders, and
    // SettingsDir is still there while the store is being destroyed.
    QTemporaryDir SettingsDir;
    QTemporaryDir LogDir;
    std::unique_ptr<TQuarvoSettingsStore> Store;
    QuarvoPtr<ProtocolOwnerStandIn> Owner;
    QuarvoPtr<TYClass_RegressionWarningList> Warnings;
};

TEST_F(RegressionProtocol, TwoCalculationsInOneInstantWriteTwoSetsWithCrLfLines)
{
    EXPECT_EQ(Options()->GetUserClassName(), QStringLiteral("Protocol"));
    ASSERT_TRUE(Options()->CanLog());
    Warnings->InitNewCalulation(Options());
    // The expected name spells out the test clock, 17 May 2024, 14:30:00.000; dots stand between
    // the time parts, since a colon is not allowed in Windows file names.
    const QString base = QDir(LogDir.path()).filePath(QStringLiteral("LOG_17.05.2024 (14.30.00.000)"));
    EXPECT_EQ(Options()->LogFileName(), base);
    EXPECT_EQ(Warnings->WarningsLogName(), base + QStringLiteral("_Warnings.txt"));
    EXPECT_EQ(Warnings->MatchLogName(), base + QStringLiteral("_MergeResults.txt"));
    EXPECT_EQ(Warnings->InputLogName(), base + QStringLiteral("_InputValues.csv"));
    EXPECT_EQ(Warnings->InvolveLogName(), base + QStringLiteral("_InvolvedMeasures.txt"));
    // Created empty, also without warnings.
    EXPECT_EQ(FileBytes(Warnings->WarningsLogName()), QByteArray());
    Warnings->AddError(ret_SourceData, QStringLiteral("Too few records: 2"));
    Warnings->AddError(ret_unknown, QStringLiteral("Ümlaut"));
    Warnings->AddPreProcessMessage(QStringLiteral("merged 3 values"));
    // The file holds the descriptions without type captions, in UTF-8: Ü becomes C3 9C. The hex
    // escape ends before the m, which is no hex digit.
    EXPECT_EQ(FileBytes(Warnings->WarningsLogName()), QByteArray("Too few records: 2\r\n\xC3\x9Cmlaut\r\n"));
    EXPECT_EQ(FileBytes(Warnings->MatchLogName()), QByteArray("merged 3 values\r\n"));
    EXPECT_EQ(Warnings->ErrorText(), QStringLiteral("Too few records: 2\r\nÜmlaut\r\n"));
    EXPECT_EQ(Warnings->WarningAt(0)->ErrorType(), ret_SourceData);

    // The same clock again: a second set, the first one left as it was.
    auto second = TY_Quarvo::CreateRoot<TYClass_RegressionWarningList>();
    // The first set's files exist under this base name, so the counter gives "_2" to the whole
    // second set.
    second->InitNewCalulation(Options());
    EXPECT_EQ(second->WarningsLogName(), base + QStringLiteral("_2_Warnings.txt"));
    EXPECT_EQ(FileBytes(Warnings->WarningsLogName()), QByteArray("Too few records: 2\r\n\xC3\x9Cmlaut\r\n"));
    // Two calculations with two files each, warnings and merge results. The input and involved
    // files have names by now but are not created before something is logged to them.
    EXPECT_EQ(Files().size(), 4);
    // Half a second later: its own milliseconds.
    ChartsTestNow() = ChartsTestNow().addMSecs(500);
    // With new milliseconds the base name is free again and needs no counter. The list is reused,
    // and its names move on to the third set, which brings the folder to six files.
    second->InitNewCalulation(Options());
    EXPECT_EQ(second->WarningsLogName(),
              QDir(LogDir.path()).filePath(QStringLiteral("LOG_17.05.2024 (14.30.00.500)_Warnings.txt")));
    EXPECT_EQ(second->Count(), 0);
    EXPECT_EQ(Files().size(), 6);
}

TEST_F(RegressionProtocol, NoFileWithoutTheDetailedProtocolAnOptionOrAConfirmedFolder)
{
    struct Case {
        const char* Name;
        std::function<void()> Setup;
    };
    // Each case takes away one condition of CanLog and leaves the others standing. The lambdas
    // read Owner when called, so they act on the owner made in that round.
    const Case cases[] = {
        {"all four options off",
         [this] {
             // Idents 2 to 5 are the four Boolean options in the item list; ident 1 is the folder.
             for (quint8 ident = 2; ident <= 5; ++ident)
                 Options()->SetPVBoolean(ident, false);
         }},
        {"no detailed protocol", [this] { Owner->Detail = false; }},
        {"a folder the user never confirmed",
         [this] {
             RegEraseSection(QStringLiteral("UserSettings\\"), QStringLiteral("RegressionProtocolFolders"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new owner per round keeps one case's changes out of the next. LogDir and Warnings stay
        // the same, so a file left by an earlier round would still be found.
        Owner = TY_Quarvo::CreateRoot<ProtocolOwnerStandIn>();
        Options()->SetLogFolder(LogDir.path());
        TYClass_RegressionLogOptions::ConfirmLogFolder(LogDir.path());
        c.Setup();
        EXPECT_FALSE(Options()->CanLog());
        Warnings->InitNewCalulation(Options());
        // With no file name set, the warning goes into the list alone.
        Warnings->AddError(ret_unknown, QStringLiteral("x"));
        EXPECT_TRUE(Warnings->WarningsLogName().isEmpty());
        EXPECT_TRUE(Options()->LogFileName().isEmpty());
        EXPECT_TRUE(Files().isEmpty());
    }
    // Options outside a regression never log.
    auto loose = TY_Quarvo::CreateRoot<TYClass_RegressionLogOptions>();
    loose->SetLogFolder(LogDir.path());
    EXPECT_FALSE(loose->CanLog());
    auto empty = TY_Quarvo::CreateRoot<TYClass_RegressionWarningList>();
    EXPECT_EQ(empty->ErrorText(), QString());
}

TEST_F(RegressionProtocol, AMissingFolderIsAWarningOfTheCalculationNotAnError)
{
    const QString missing = QDir(LogDir.path()).filePath(QStringLiteral("gone"));
    Options()->SetLogFolder(missing);
    // The try block, unlike EXPECT_THROW, gives access to the error's number and text; ADD_FAILURE
    // reports the case where nothing is thrown.
    try {
        Options()->CheckGenerateLogFileName(true);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 8212);
        EXPECT_EQ(e.Message(), QStringLiteral("The folder %1 does not exist.").arg(missing));
    }
    EXPECT_NO_THROW(Options()->CheckGenerateLogFileName(false));

    // The same missing folder now comes back as one warning, whose description is the error's
    // message.
    Warnings->InitNewCalulation(Options());
    ASSERT_EQ(Warnings->Count(), 1);
    EXPECT_EQ(Warnings->WarningAt(0)->ErrorType(), ret_unknown);
    EXPECT_EQ(Warnings->ErrorText(), QStringLiteral("The folder %1 does not exist.\r\n").arg(missing));
    EXPECT_TRUE(Warnings->WarningsLogName().isEmpty());

    // Without the detailed protocol the folder is not looked at.
    Owner->Detail = false;
    // The list still holds the warning from the run above, so a count of 0 also shows that a new
    // calculation removes old warnings.
    Warnings->InitNewCalulation(Options());
    EXPECT_EQ(Warnings->Count(), 0);
    EXPECT_EQ(TYClass_RegressionWarning::TypeCaption(ret_SourceSerie),
              QStringLiteral("Error in diagram series:"));
    EXPECT_EQ(TYClass_RegressionWarning::TypeCaption(ret_unknown), QString());
}

TEST_F(RegressionProtocol, InputValuesAndInvolvedMeasuresAsCsvUnderAGermanLocale)
{
    const TQuarvoFormatSettings saved = QuarvoFormatSettings();
    SetQuarvoFormatSettings(TQuarvoFormatSettings::FromLocale(QLocale(QStringLiteral("de_DE"))));
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string cLocale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");

    Warnings->InitNewCalulation(Options());
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddDoubleFieldDef(QStringLiteral("DATUM"));
    table->FieldDefs()->AddDoubleFieldDef(QStringLiteral("GWL"));
    // 07:04 is 424 of 1,440 minutes, a fraction of a day without an exact double, so the expected
    // minute also depends on rounding.
    const double t = DateTimeToChartTime(QDateTime(QDate(2024, 3, 5), QTime(7, 4)));
    TYClass_Record* r = table->AppendRecord();
    r->SetValueReal(0, t);
    r->SetValueReal(1, 12.5);
    // Column 0 of this record is left unset, to test the empty time cell.
    TYClass_Record* none = table->AppendRecord();
    none->SetValueReal(1, 3);
    Warnings->LogInputValues(*table);
    Warnings->LogInvolvedMeasures(*table);

    const QString input = QString::fromLatin1(FileBytes(Warnings->InputLogName()));
    const QString involved = QString::fromLatin1(FileBytes(Warnings->InvolveLogName()));
    // Both settings are put back before the expectations, so later tests start from the old state.
    std::setlocale(LC_ALL, cLocale.c_str());
    SetQuarvoFormatSettings(saved);

    EXPECT_TRUE(input.startsWith(QStringLiteral("DATUM;GWL\r\n"))) << input.toStdString();
    // The decimal comma is why the list separator has to be a semicolon here.
    EXPECT_TRUE(input.contains(QStringLiteral(";12,5\r\n"))) << input.toStdString();
    EXPECT_TRUE(involved.startsWith(QStringLiteral("DATUM;GWL\r\n05.03.2024 07:04;12,5\r\n")))
        << involved.toStdString();
    // The leading CR LF ties the match to the start of a row, so it proves that the first cell is
    // empty.
    EXPECT_TRUE(involved.contains(QStringLiteral("\r\n;3\r\n"))) << involved.toStdString();
}

}  // namespace
