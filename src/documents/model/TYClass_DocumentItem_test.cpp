/*
 * Checks stored and linked documents with GoogleTest, from zipping to the rules for adding a type.
 * Most cases build a detached item through the fixture's Item helper, run one operation on it and
 * compare its bytes, size, compressed mark or display text with fixed values. The zip cases rest
 * on one agreement: while the compressed mark is set, the data is an archive and the size is that
 * of the archive. The later cases leave the item and look at picture preparation, the stored RTF
 * template and the settings that decide how a document type may be added.
 */
#include "documents/model/TYClass_DocumentItem.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"
#include "documents/model/DocumentsTestSupport.h"
#include "documents/model/TADCAddObjectInfo.h"
#include "documents/model/TYClass_ADC_NewDocument.h"
#include "foundation/download/Quarvo_ZipUtils.h"

#include <QBuffer>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using DocumentsTest::DocumentsFixture;

// Gives the tests a short way to make items; the remaining set-up comes from DocumentsFixture.
class DocumentItem : public DocumentsFixture {
protected:
    // Each call makes a new root object, so table rows share no state. File is the value that
    // separates a linked document from a stored one: left out, it stays empty and the item counts
    // as stored in the database.
    QuarvoPtr<TYClass_DocumentItem> Item(const QString& Name, const QString& Type,
                                         const QString& File = QString())
    {
        auto item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
        item->SetADC_NAME(Name);
        item->SetADC_TYPE(Type);
        item->SetADC_FILE(File);
        return item;
    }
};

// Repeats one text line and cuts the last copy, so the result has exactly Size bytes. A Size of 0
// gives an empty array.
QByteArray Compressible(qint64 Size)
{
    QByteArray bytes;
    bytes.reserve(Size);
    const QByteArray line = QByteArrayLiteral("Borehole B1, 12.50 m: fine sand, grey, moist.\n");
    while (bytes.size() < Size)
        bytes.append(line);
    bytes.truncate(Size);
    return bytes;
}

// The fixed seed gives the same bytes in each run, so a failure can be repeated. Such bytes hardly
// shrink when zipped, which covers the opposite case to Compressible.
QByteArray RandomBytes(qint64 Size)
{
    // The array starts uninitialized; the loop below writes each byte before it is returned.
    QByteArray bytes(Size, Qt::Uninitialized);
    QRandomGenerator generator(42);
    for (qint64 i = 0; i < Size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

// The end of a central directory with no entry: a zip archive holding nothing.
const QByteArray EmptyZip = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');

// The entry name is the name, a dot and the type. Dots and slashes of either direction in the name
// turn into underscores one for one, so the six characters of "../../" give six underscores. An
// empty name is replaced by DATA, and a slash in the type is replaced as well.
TEST_F(DocumentItem, TheZipEntryIsNamedByNameAndTypeAndCannotLeaveAFolder)
{
    const struct {
        const char* name;
        const char* type;
        const char* entry;
    } cases[] = {
        {"Report", "PDF", "Report.PDF"},
        {"", "PDF", "DATA.PDF"},
        {"../../etc/passwd", "TXT", "______etc_passwd.TXT"},
        {"a\\b/c", "P/F", "a_b_c.P_F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Item(QString::fromLatin1(c.name), QString::fromLatin1(c.type))->GetZipName(),
                  QString::fromLatin1(c.entry));
    }
}

// A round trip: ZipData returns the size before packing and leaves the archive in the item, then
// UnZip restores bytes, size and mark. The three inputs are 20 MiB that pack well, 300 KiB that do
// not, and no bytes.
TEST_F(DocumentItem, ZipAndUnzipGiveBackTheBytesAndAStandardArchive)
{
    for (const QByteArray& data : {Compressible(20 * 1024 * 1024), RandomBytes(300 * 1024), QByteArray()}) {
        SCOPED_TRACE(data.size());
        auto item = Item(QStringLiteral("Log B1"), QStringLiteral("TXT"));
        item->SetData(data);
        EXPECT_EQ(item->ZipData(), data.size());
        EXPECT_TRUE(item->DataCompressed());
        // After packing, the size field follows the archive and not the document; after UnZip it
        // is the document's size again.
        EXPECT_EQ(item->ADC_SIZE(), item->ADC_DATA()->Size());
        // These four bytes open a local file header. They are expected for the empty document too,
        // so its archive still holds an entry, unlike EmptyZip.
        EXPECT_TRUE(item->ADC_DATA()->Bytes().startsWith("PK\x03\x04"));
        item->UnZip(true);
        EXPECT_TRUE(item->ADC_DATA()->Bytes() == data);
        EXPECT_EQ(item->ADC_SIZE(), data.size());
        EXPECT_FALSE(item->DataCompressed());
    }
}

// Reads the archive with an external program, so an error shared by ZipData and UnZip cannot hide.
// Without unzip on the search path the test is skipped and does not fail.
TEST_F(DocumentItem, AnyZipToolListsTheOneEntryOfTheArchive)
{
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty()) GTEST_SKIP() << "SKIPPED: no unzip on this machine";
    auto item = Item(QStringLiteral("Report"), QStringLiteral("PDF"));
    item->SetData(Compressible(5000));
    item->ZipData();
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("doc.zip")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(item->ADC_DATA()->Bytes());
    // Closing flushes the buffered bytes; the process started next has to find the whole archive
    // on disk.
    file.close();
    QProcess process;
    process.start(unzip, {QStringLiteral("-l"), file.fileName()});
    ASSERT_TRUE(process.waitForFinished(5000));
    const QString listing = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << listing.toStdString();
    EXPECT_TRUE(listing.contains(QStringLiteral("Report.PDF")));
    EXPECT_TRUE(listing.contains(QStringLiteral("1 file")));
}

// A failed UnZip has to report message 2916 and leave both the bytes and the compressed mark
// alone, so that the stored document is not lost.
TEST_F(DocumentItem, DataThatCannotBeUnzippedRaises2916AndStaysAsItWas)
{
    // A bomb: more than the unpack limits allow.
    auto bomb = Item(QStringLiteral("bomb"), QStringLiteral("TXT"));
    bomb->SetData(QByteArray(8 * 1024 * 1024, '\0'));
    // Packed before the limits are changed below. The 8 MiB of equal bytes shrink to a small
    // archive, which is what makes it a bomb.
    bomb->ZipData();
    const QByteArray bombBytes = bomb->ADC_DATA()->Bytes();

    const struct {
        const char* what;
        QByteArray data;
        const char* detail;
    } cases[] = {
        {"an archive without entries", EmptyZip, ""},
        {"no archive at all", QByteArrayLiteral("%PDF-1.4 plain bytes"), "is marked as compressed"},
        {"a bomb", bombBytes, "unpacks to more than"},
    };
    // These limits apply to the UnZip calls in the loop; the nullopt after it withdraws them.
    SetQuarvoUnzipLimits(TQuarvoUnzipLimits{1, 100});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto item = Item(QStringLiteral("x"), QStringLiteral("PDF"));
        item->SetData(c.data);
        // The mark and the size are set by hand, as ZipData did not run on this item. Without the
        // mark the data would not be taken for an archive.
        item->SetDataCompressed(true);
        item->SetADC_SIZE(qint32(c.data.size()));
        const QStringList lines = QuarvoErrorLinesOf([&] { item->UnZip(true); });
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(GetResString(2916)));
        EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QString::fromLatin1(c.detail)));
        EXPECT_TRUE(item->ADC_DATA()->Bytes() == c.data);
        EXPECT_TRUE(item->DataCompressed());
    }
    SetQuarvoUnzipLimits(std::nullopt);
}

// Runs the type and the file field through the questions of storage, link and size text. The
// linked file really exists with 1500 bytes, because its size is read from disk.
TEST_F(DocumentItem, KindsSizesAndTextsFollowTheType)
{
    QTemporaryDir folder;
    const QString linked = folder.filePath(QStringLiteral("plan.pdf"));
    QFile file(linked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1500, 'x'));
    file.close();
    // The size text is whole kilobytes plus one: 1023 bytes give 0 + 1 = "1", 1024 give 1 + 1 =
    // "2", and the linked 1500 also give "2". The types url and adcl are neither stored nor links
    // to a file, and like a link whose file is missing they show "-".
    const struct {
        const char* type;
        const char* file;
        qint32 size;
        QString real;
        bool stored;
        bool link;
        const char* sizeText;
    } cases[] = {
        {"PDF", "", 0, QString(), true, false, "1"},
        {"PDF", "", 1023, QString(), true, false, "1"},
        {"PDF", "", 1024, QString(), true, false, "2"},
        {"url", "https://example.org", 0, QString(), false, false, "-"},
        {"adcl", "Report", 0, QString(), false, false, "-"},
        {"PDF", "$P$\\plan.pdf", 0, linked, false, true, "2"},
        {"PDF", "$P$\\gone.pdf", 0, folder.filePath(QStringLiteral("gone.pdf")), false, true, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.file);
        auto item = Item(QStringLiteral("d"), QString::fromLatin1(c.type), QString::fromLatin1(c.file));
        item->SetADC_SIZE(c.size);
        EXPECT_EQ(item->StoredInDB(), c.stored);
        EXPECT_EQ(item->IsLinkToFile(), c.link);
        EXPECT_EQ(item->GetSizeString(c.real), QString::fromLatin1(c.sizeText));
    }
    auto url = Item(QStringLiteral("site"), QStringLiteral("url"), QStringLiteral("https://example.org"));
    EXPECT_TRUE(url->IsURL());
    // A size of -1 stands for no size, which is different from the 0 of an empty document.
    EXPECT_EQ(url->GetSize(QString()), -1);
    EXPECT_EQ(url->GetLastDateString(QString()), QStringLiteral("-"));
    EXPECT_EQ(Item(QString(), QStringLiteral("PDF"))->GetFileNameString(QStringLiteral("/x")),
              GetResString(2324));
    EXPECT_EQ(Item(QString(), QStringLiteral("NULL"))->GetFileNameString(QStringLiteral("/x")),
              QStringLiteral("-"));
    EXPECT_EQ(Item(QString(), QStringLiteral("NULL"))->GetDocumentTypeName(), GetResString(2920));
    EXPECT_EQ(Item(QString(), QStringLiteral("YGM"))->GetDocumentTypeName(), GetResString(4958));
    EXPECT_TRUE(Item(QString(), QStringLiteral("QQZ"))->GetDocumentTypeName().endsWith(GetResString(2523)));
    EXPECT_TRUE(Item(QString(), QStringLiteral("PDF"))
                    ->GetFileSaveFilter()
                    .endsWith(QStringLiteral("(*.PDF)|*.PDF")));
}

// The same type is asked twice, first with an empty file field and then with a path, which turns
// it into a link. NULL and YGM keep their image in both cases, and the mixed spellings such as
// docx and XLSM show that case does not matter.
TEST_F(DocumentItem, TheImageDependsOnKindAndStorage)
{
    const struct {
        const char* type;
        qint32 stored;
        qint32 linked;
    } cases[] = {{"NULL", 228, 228}, {"YGF", 227, 331}, {"YLL", 332, 333}, {"YGM", 190, 190},
                 {"docx", 49, 53},   {"XLSM", 72, 73},  {"PDF", 74, 75},   {"RTF", 356, 357},
                 {"png", 29, 89},    {"EMF", 29, 89},   {"SHP", 118, 246}, {"ZIP", 358, 359}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Item(QString(), QString::fromLatin1(c.type))->GetTreeViewImageIndex(), c.stored);
        EXPECT_EQ(
            Item(QString(), QString::fromLatin1(c.type), QStringLiteral("/x/y"))->GetTreeViewImageIndex(),
            c.linked);
    }
}

// The ID starts with the project ID, followed by four digits for the location. With
// OLDPRJ0012BHR000 and location 7 the first part is exchanged and 0012 becomes 0007, while BHR000
// stays. Location -1 keeps the 0012. The IDs PROJECT and DATABASE stay whole, yet the project
// field still changes.
TEST_F(DocumentItem, MovingToAnotherOwnerKeepsTheRestOfTheInventoryID)
{
    const struct {
        const char* invid;
        qint32 location;
        const char* result;
    } cases[] = {{"OLDPRJ0012BHR000", 7, "NEWPRJ0007BHR000"},
                 {"OLDPRJ0012BHR000", -1, "NEWPRJ0012BHR000"},
                 {"PROJECT", 7, "PROJECT"},
                 {"DATABASE", 7, "DATABASE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.invid);
        auto item = Item(QString(), QStringLiteral("PDF"));
        item->SetADCLink_PRJID(QStringLiteral("OLDPRJ"));
        item->SetADCLink_INVID(QString::fromLatin1(c.invid));
        item->ChangeADCLink(QStringLiteral("NEWPRJ"), c.location);
        EXPECT_EQ(item->ADCLink_INVID(), QString::fromLatin1(c.result));
        EXPECT_EQ(item->ADCLink_PRJID(), QStringLiteral("NEWPRJ"));
    }
    // Four digits hold no location 10000: refused, not cut to 0000.
    auto item = Item(QString(), QStringLiteral("PDF"));
    item->SetADCLink_PRJID(QStringLiteral("OLDPRJ"));
    item->SetADCLink_INVID(QStringLiteral("OLDPRJ0012BHR000"));
    // Both fields are read back afterwards: the refusal has to come before either of them is
    // written, or the item would point half to the old owner and half to the new one.
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { item->ChangeADCLink(QStringLiteral("NEWPRJ"), 10000); }).isEmpty());
    EXPECT_EQ(item->ADCLink_INVID(), QStringLiteral("OLDPRJ0012BHR000"));
    EXPECT_EQ(item->ADCLink_PRJID(), QStringLiteral("OLDPRJ"));
}

// The result is the share saved of the first argument: (1000 - 951) / 1000 is 4.9 percent. An
// archive larger than its document gives a negative value, 1020 against 1000 being -2.0. An
// original size of 0 gives 0.0, so there is no division by zero.
TEST_F(DocumentItem, TheSavingIsInPercentWithOneDecimalAndNothingForAnEmptyDocument)
{
    EXPECT_DOUBLE_EQ(TYClass_DocumentItem::ZipProzent(1000, 951), 4.9);
    EXPECT_DOUBLE_EQ(TYClass_DocumentItem::ZipProzent(1000, 1020), -2.0);
    EXPECT_DOUBLE_EQ(TYClass_DocumentItem::ZipProzent(1000, 950), 5.0);
    EXPECT_DOUBLE_EQ(TYClass_DocumentItem::ZipProzent(0, 22), 0.0);
}

// The preparer is looked up by type, run on the item, and its result is handed back to the item,
// which can then tell the picture's size. Width and height differ, so that a mix-up of the two
// would show.
TEST_F(DocumentItem, APictureIsPreparedThroughTheImageReaders)
{
    QImage image(31, 17, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "png").write(image));
    auto item = Item(QStringLiteral("photo"), QStringLiteral("PNG"));
    item->SetData(png);
    const TADCPreparer preparer = FindADCPreparer(QStringLiteral("png"));
    ASSERT_TRUE(preparer);
    item->SetPrepared(preparer(*item, 0));
    qint32 width = 0, height = 0;
    EXPECT_TRUE(item->GetImageSize(width, height));
    EXPECT_EQ(width, 31);
    EXPECT_EQ(height, 17);
    // A type without a preparer yields an empty function, so callers have to test the result
    // before they call it.
    EXPECT_FALSE(FindADCPreparer(QStringLiteral("PDF")));
    // The type still says PNG, but the bytes cannot be read as a picture; the preparer has to
    // raise an error for them.
    item->SetData(QByteArrayLiteral("no picture"));
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { preparer(*item, 0); }).isEmpty());
}

// Other bytes are put into the template and sent through a stream. The loaded object has to hold
// the empty document again, so the content of the stream does not decide the template.
TEST_F(DocumentItem, TheRTFTemplateAlwaysHoldsTheEmptyDocument)
{
    auto made = TY_Quarvo::CreateRoot<TYClass_ADC_NewRTFTemplate>();
    EXPECT_EQ(made->RTFBytes().size(), 114);
    EXPECT_TRUE(made->RTFBytes().startsWith("{\\rtf1"));
    made->RTFTemplateData()->SetBytes(QByteArrayLiteral("{\\rtf1 other text}"));
    const QByteArray stored = QuarvoStreamBytes(*made);
    auto loaded = QuarvoLoadedFromBytes<TYClass_ADC_NewRTFTemplate>(stored);
    EXPECT_TRUE(loaded->RTFBytes() == ADC_EmptyRTFDocument);
    EXPECT_EQ(loaded->GetDocumentType(), QStringLiteral("RTF"));
}

// Covers both modes of the settings: first with no restriction to registered types, then with PDF
// as the one registered type.
TEST_F(DocumentItem, TheTypeInfoFollowsTheRegisteredTypes)
{
    auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettingsDocuments>();
    // Without registered types only: everything, 4096 KB; a shape is only linked.
    TADCAddObjectInfo info = DOCUMENTS_GetTypeInfo(settings.get(), QStringLiteral("XYZ"));
    EXPECT_TRUE(info.CanAdd && info.CanStoreInDB && info.CanStoreLink && info.EditDocument);
    EXPECT_EQ(info.MaxDBSize, 4096);
    info = DOCUMENTS_GetTypeInfo(settings.get(), QStringLiteral("shp"));
    EXPECT_TRUE(info.CanAdd && info.CanStoreLink);
    EXPECT_FALSE(info.CanStoreInDB);
    EXPECT_TRUE(DOCUMENTS_GetTypeInfo(settings.get(), QStringLiteral("ECW")).FavouredLink);

    // From here on the list of registered types decides, and each answer for PDF below comes from
    // the entry that is filled in here.
    settings->SetRegisteredDocTypesOnly(true);
    auto* pdf = settings->DatabaseSettingsDocTypes()->AddClassToCollection<TYClass_DatabaseSettingsDocType>();
    pdf->SetDocExtension(QStringLiteral("PDF"));
    pdf->SetZipType(zo_compressedOnly);
    pdf->SetMaxDBSize(10240);
    pdf->SetAllowStoreLink(false);
    // Asked in lower case although registered as PDF: the look-up ignores case.
    info = DOCUMENTS_GetTypeInfo(settings.get(), QStringLiteral("pdf"));
    EXPECT_TRUE(info.CanAdd && info.CanStoreInDB);
    EXPECT_FALSE(info.CanStoreLink);
    EXPECT_EQ(info.ZipOption, zo_compressedOnly);
    EXPECT_EQ(info.MaxDBSize, 10240);
    EXPECT_FALSE(DOCUMENTS_GetTypeInfo(settings.get(), QStringLiteral("JPG")).CanAdd);
}

}  // namespace
