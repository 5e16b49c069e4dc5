/*
 * Models an archived document, the collection that holds such documents, and the registry of
 * functions that turn their data into something displayable. The type string and an empty or
 * filled ADC_FILE together decide whether an item is stored in the database, links to a file or is
 * a special entry, and the name, size, date and icon queries branch on that. Data sits in a stream
 * created on demand; ZipData and UnZip replace its content only after the conversion has
 * succeeded. For display, a preparer found by type reads unpacked data and returns an object that
 * the item holds once SetPrepared is called, and GetImageSize depends on it.
 */
#include "documents/model/TYClass_DocumentItem.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMimeDatabase>

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_DocumentItem)
QUARVO_ITEMS_IMPL(TYClass_DocumentItem)
QUARVO_CLASS_IMPL(TYClass_DocumentItems)
QUARVO_ITEMS_IMPL(TYClass_DocumentItems)

namespace {

// Compares whole strings without case, so "pdf" matches "PDF" but ".pdf" does not; types are
// expected without a dot.
bool InList(const QString& Type, std::initializer_list<const char*> Types)
{
    for (const char* t : Types)
        if (Type.compare(QLatin1StringView(t), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// A zip archive begins with a local file header, or, when it holds nothing,
// with the end of its central directory.
bool HasZipSignature(const QByteArray& Bytes)
{
    // An empty archive passes this test too, so the unzip step has to deal with an archive that
    // has no entry.
    return Bytes.startsWith(QByteArrayLiteral("PK\x03\x04")) ||
           Bytes.startsWith(QByteArrayLiteral("PK\x05\x06"));
}

QHash<QString, TADCPreparer>& Preparers()
{
    // A function-local static is built on first use, so a library may register a preparer during
    // its own static initialisation, whatever the order in which the libraries start.
    static QHash<QString, TADCPreparer> preparers;
    return preparers;
}

}  // namespace

// ---- TYClass_DocumentItem -----------------------------------------------------------

void TYClass_DocumentItem::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// A source of another class leaves the members below untouched. The bytes go into this item's own
// stream and the table is copied, so neither item depends on the other's lifetime. The prepared
// form is not taken over.
void TYClass_DocumentItem::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* source = dynamic_cast<const TYClass_DocumentItem*>(Source);
    if (!source) return;
    ADC_PRINTICON = source->ADC_PRINTICON;
    if (source->FData)
        SetData(source->FData->Bytes());
    else
        FData.reset();
    FDescTable.reset();
    if (source->FDescTable) FDescTable = Downcast<TYClass_Table>(source->FDescTable->CreateCopy());
}

bool TYClass_DocumentItem::IsUANType(const QString& Type)
{
    return InList(Type, {"URL", "ADCL", "NULL"});
}

bool TYClass_DocumentItem::IsFileType(const QString& Type) const
{
    return ADC_TYPE().compare(Type, Qt::CaseInsensitive) == 0;
}

// Every item is exactly one of three kinds: a URL, ADCL or NULL entry, stored in the database, or
// a link to a file. The special type wins even when ADC_FILE is filled, which is why IsLinkToFile
// tests IsUAN again.
bool TYClass_DocumentItem::StoredInDB() const
{
    return ADC_FILE().isEmpty() && !IsUAN();
}

bool TYClass_DocumentItem::IsLinkToFile() const
{
    return !StoredInDB() && !IsUAN();
}

bool TYClass_DocumentItem::IsMetafileType(const QString& Type)
{
    return InList(Type, {"WMF", "EMF"});
}

bool TYClass_DocumentItem::IsPictureType(const QString& Type)
{
    return InList(Type, {"JPEG", "JPG", "BMP", "PNG", "TIFF", "ICO", "PCX", "TIF"});
}

bool TYClass_DocumentItem::IsGISType(const QString& Type)
{
    return InList(Type, {"SHP", "DXF", "GRD", "ECW", "IMG", "CSV", "MIF", "KML", "GML", "GEOJSON"});
}

bool TYClass_DocumentItem::IsQuarvoInternalType(const QString& Type)
{
    return IsMetafileType(Type) || IsPictureType(Type) || InList(Type, {"YLO", "YGF", "YLL"}) ||
           InList(Type, {"RTF"}) || InList(Type, {"YGM"});
}

// A URL passes this test, since only NULL, ADCL and the internal types are excluded.
bool TYClass_DocumentItem::DoShowWithExplorer() const
{
    return !IsQuarvoInternal() && !IsNULL() && !IsADCL();
}

// URL entries and linked files both reach the last line and show the name the caller resolved; for
// a stored document that argument is ignored.
QString TYClass_DocumentItem::GetFileNameString(const QString& RealFileName) const
{
    if (StoredInDB()) return GetResString(2324);
    if (IsNULL()) return QStringLiteral("-");
    if (IsADCL()) return ADC_FILE();
    return RealFileName;
}

QString TYClass_DocumentItem::GetParentDocumentName() const
{
    // Only the part before the first bar counts: "Report | Page 3" gives "Report", and a text
    // without a bar is returned whole, trimmed.
    const QString file = ADC_FILE();
    const qsizetype bar = file.indexOf(QLatin1Char('|'));
    return (bar < 0 ? file : file.left(bar)).trimmed();
}

QString TYClass_DocumentItem::GetDocumentTypeName() const
{
    if (IsNULL()) return GetResString(2920);
    if (IsADCL()) return GetResString(2198);
    if (IsRUZAMap()) return GetResString(4958);
    const QString type = ADC_TYPE();
    static const QMimeDatabase mimes;
    // MatchExtension looks at the name alone, so "x.pdf" need not exist and nothing is read from
    // disk. An unknown extension yields the default MIME type, which is rejected below in favour
    // of the upper-case type plus the resource text.
    const QMimeType mime =
        mimes.mimeTypeForFile(QStringLiteral("x.") + type.toLower(), QMimeDatabase::MatchExtension);
    if (mime.isValid() && !mime.isDefault() && !mime.comment().isEmpty()) return mime.comment();
    return type.toUpper() + QLatin1Char(' ') + GetResString(2523);
}

QString TYClass_DocumentItem::GetFileSaveFilter() const
{
    const QString type = ADC_TYPE();
    return GetDocumentTypeName() + QStringLiteral(" (*.") + type + QStringLiteral(")|*.") + type;
}

qint64 TYClass_DocumentItem::GetSize(const QString& RealFileName) const
{
    if (IsUAN()) return -1;
    // The recorded size is returned without loading the data; after ZipData it is the size of the
    // archive, not of the plain document.
    if (StoredInDB()) return ADC_SIZE();
    const QFileInfo info(RealFileName);
    return info.exists() && info.isFile() ? info.size() : -1;
}

QString TYClass_DocumentItem::GetSizeString(const QString& RealFileName) const
{
    const qint64 size = GetSize(RealFileName);
    // Counts started kilobytes, so an empty document shows 1 rather than 0; 1023 bytes also give
    // 1, and 1024 give 2.
    return size < 0 ? QStringLiteral("-") : QString::number(size / 1024 + 1);
}

// 0 stands for "no date": special entries and linked files that do not exist. Unlike GetSize, a
// path that names a folder still gets its date.
double TYClass_DocumentItem::GetLastDate(const QString& RealFileName) const
{
    if (IsUAN()) return 0;
    if (StoredInDB()) return ADC_DATETIME();
    const QFileInfo info(RealFileName);
    if (!info.exists()) return 0;
    return ADC_DateTimeValue(info.lastModified());
}

// Uses the clock fields exactly as Value carries them, with no time zone conversion. The validity
// test comes first, so the fields of an invalid value are never encoded.
double ADC_DateTimeValue(const QDateTime& Value)
{
    double date = 0;
    double time = 0;
    const QDate d = Value.date();
    const QTime t = Value.time();
    if (!Value.isValid() || !TryEncodeDate(d.year(), d.month(), d.day(), date) ||
        !TryEncodeTime(t.hour(), t.minute(), t.second(), t.msec(), time))
        return 0;
    return ComposeDateTime(date, time);
}

QString TYClass_DocumentItem::GetLastDateString(const QString& RealFileName) const
{
    if (IsUAN()) return QStringLiteral("-");
    const double date = GetLastDate(RealFileName);
    int y = 0, m = 0, d = 0;
    if (!TryDecodeDate(date, y, m, d)) return GetResString(2893);
    return FormatDateTimeByPattern(QStringLiteral("ddddd"), date) + QLatin1Char(' ') +
           FormatDateTimeByPattern(QStringLiteral("hh:nn"), date);
}

QString TYClass_DocumentItem::GetZipName() const
{
    // Readers take the first entry whatever its name; a name with folders
    // or ".." would unpack outside the folder of whoever extracts it.
    const QString name = ADC_NAME().isEmpty() ? QStringLiteral("DATA") : MakeValidFileName(ADC_NAME());
    // The type is cleaned separately from the name because it is stored text as well and could
    // bring a path separator into the entry name.
    return name + QLatin1Char('.') + MakeValidFileName(ADC_TYPE());
}

// Where two numbers are given, the first is for a document in the database and the second for any
// other item. URL and ADCL entries are never stored and match no list, so they end at 359. NULL
// entries and maps have one icon each.
qint32 TYClass_DocumentItem::GetTreeViewImageIndex() const
{
    const bool stored = StoredInDB();
    const auto pick = [stored](qint32 Stored, qint32 Linked) { return stored ? Stored : Linked; };
    const QString type = ADC_TYPE();
    if (IsNULL()) return 228;
    if (InList(type, {"YLO", "YGF"})) return pick(227, 331);
    if (InList(type, {"YLL"})) return pick(332, 333);
    if (InList(type, {"YGM"})) return 190;
    if (InList(type, {"DOC", "DOCX"})) return pick(49, 53);
    if (InList(type, {"XLS", "XLSX", "XLSM"})) return pick(72, 73);
    if (InList(type, {"PDF"})) return pick(74, 75);
    if (InList(type, {"RTF"})) return pick(356, 357);
    if (IsPictureType(type) || IsMetafileType(type)) return pick(29, 89);
    if (IsGISType(type)) return pick(118, 246);
    return pick(358, 359);
}

// ADCLink_INVID holds either an inventory ID or one of the marker words PROJECT and DATABASE,
// compared with case. A document of the database itself belongs to no project, hence the empty
// result.
QString TYClass_DocumentItem::GetQuarvoProjectID() const
{
    return ADCLink_INVID() == QLatin1String("DATABASE") ? QString() : ADCLink_PRJID();
}

// Gives the most specific owner: the inventory ID if there is one, otherwise ADCLink_PRJID for
// either marker word. For DATABASE this differs from GetQuarvoProjectID, which returns an empty
// string.
QString TYClass_DocumentItem::GetINVID_PRJID() const
{
    const QString invid = ADCLink_INVID();
    if (invid == QLatin1String("PROJECT") || invid == QLatin1String("DATABASE")) return ADCLink_PRJID();
    return invid;
}

// The compressed flag is not consulted, so the caller must make sure that the data is still plain.
// With nothing loaded, an empty stream is created and compressed.
qint64 TYClass_DocumentItem::ZipData()
{
    TQuarvoStream& data = DataNeeded();
    const qint64 before = data.Size();
    TQuarvoStream zipped;
    // Compression runs on a copy, so an exception here or at the size limit leaves data, ADC_SIZE
    // and flag as they were.
    zipped.SetBytes(data.Bytes());
    ZipStreamInPlace(zipped, GetZipName());
    if (zipped.Size() > ADC_MaxDocumentBytes)
        throw EQuarvoError::CreateStr(QStringLiteral("The compressed document has %1 bytes, more than %2.")
                                          .arg(zipped.Size())
                                          .arg(ADC_MaxDocumentBytes));
    data.SetBytes(zipped.Bytes());
    // The cast cannot overflow, because the limit checked above is the largest qint32.
    SetADC_SIZE(qint32(data.Size()));
    SetDataCompressed(true);
    return before;
}

// With UpdateProperties false the data becomes plain while ADC_SIZE and the flag go on describing
// the archive, which suits a caller that only reads the content. Calling it again on such data
// ends in error 2916 unless the plain document is itself a zip file.
void TYClass_DocumentItem::UnZip(bool UpdateProperties)
{
    if (!FData) throw EQuarvoError::CreateRes(2886);
    const QByteArray bytes = FData->Bytes();
    if (!HasZipSignature(bytes)) {
        EQuarvoError error = EQuarvoError::CreateRes(2916);
        error.AddError(
            QStringLiteral("The document '%1' (ID %2) is marked as compressed, but its data is no zip "
                           "archive.")
                .arg(ADC_NAME())
                .arg(ADC_ID()));
        throw error;
    }
    TQuarvoStream plain;
    plain.SetBytes(bytes);
    // The shared size limit bounds what a stored archive may grow to; the
    // ratio does not: a scan of a white page packs far better than 100 to 1,
    // and deflate never packs better than about 1032 to 1.
    TQuarvoUnzipLimits limits = QuarvoUnzipLimits();
    // The division gives 2047, so the shared limit applies unless it is higher than that; the
    // ratio is only ever raised, to at least 1100.
    limits.MaxSizeMB = std::min(limits.MaxSizeMB, qint32(ADC_MaxDocumentBytes / (1024 * 1024)));
    limits.MaxRatio = std::max(limits.MaxRatio, 1100);
    UnzipStreamInPlace(plain, limits);
    if (plain.Size() > ADC_MaxDocumentBytes) {
        EQuarvoError error = EQuarvoError::CreateRes(2916);
        error.AddError(
            QStringLiteral("The document unpacks to more than %1 bytes.").arg(ADC_MaxDocumentBytes));
        throw error;
    }
    FData->SetBytes(plain.Bytes());
    if (UpdateProperties) {
        SetADC_SIZE(qint32(FData->Size()));
        SetDataCompressed(false);
    }
}

// The result is negative when the archive is larger than the plain data: 100 bytes packed to 120
// give -20. As an example of rounding, 1600 bytes packed to 1500 save 6.25 percent, which becomes
// 62.5 tenths and, going to the even neighbour, 6.2.
double TYClass_DocumentItem::ZipProzent(qint64 UncompressedSize, qint64 ZippedSize)
{
    if (UncompressedSize <= 0) return 0;
    const double saving = 100.0 - double(ZippedSize) / double(UncompressedSize) * 100.0;
    // Halves to even, as every rounding of the archive.
    return std::nearbyint(saving * 10.0) / 10.0;
}

// Clears the stored properties, the data, the prepared form and the description table. The
// print-icon flag, ADC_CreateFromURL, the icon and the log and depth records keep their values.
void TYClass_DocumentItem::ResetDocumentItem()
{
    SetADC_ID(0);
    SetADC_NAME(QString());
    SetADC_TYPE(QString());
    SetADC_DESC(QString());
    SetADC_OPT(0);
    SetADC_FILE(QString());
    SetADC_DATETIME(0);
    SetADC_SIZE(0);
    SetADC_GUID(QString());
    SetADCLink_DatabaseName(QString());
    SetADCLink_PRJID(QString());
    SetADCLink_INVID(QString());
    ClearData();
    FDescTable.reset();
}

// Copies the bytes alone. ADC_SIZE and the compressed flag stay those of this item, so the caller
// has to bring them into line if the source differs.
void TYClass_DocumentItem::CopyADC_DATA(const TYClass_DocumentItem& Source)
{
    if (Source.FData)
        SetData(Source.FData->Bytes());
    else
        FData.reset();
}

// The reference is valid until UnLoadData, ClearData or another reset of FData destroys the
// stream.
TQuarvoStream& TYClass_DocumentItem::DataNeeded()
{
    if (!FData) FData = std::make_unique<TQuarvoStream>();
    return *FData;
}

void TYClass_DocumentItem::SetData(const QByteArray& Bytes)
{
    DataNeeded().SetBytes(Bytes);
}

// Never prepares anything itself: without an earlier SetPrepared holding a non-null picture the
// answer is false.
bool TYClass_DocumentItem::GetImageSize(qint32& Width, qint32& Height) const
{
    if (const TADCPicture* picture = PreparedPicture(); picture && !picture->Image.isNull()) {
        Width = picture->Image.width();
        Height = picture->Image.height();
        return true;
    }
    Width = -1;
    Height = -1;
    return false;
}

void TYClass_DocumentItem::ChangeADCLink(const QString& NewProjectID, qint32 NewLocationID)
{
    // Local copies are rewritten and stored only on success, so a rejected location number leaves
    // both properties unchanged.
    QString prjid = ADCLink_PRJID();
    QString invid = ADCLink_INVID();
    if (!ADC_RewriteOwner(prjid, invid, NewProjectID, NewLocationID))
        throw EQuarvoError::CreateStr(
            QStringLiteral("The location number %1 does not fit an inventory ID (at most 9999).")
                .arg(NewLocationID));
    SetADCLink_PRJID(prjid);
    SetADCLink_INVID(invid);
}

// The record lives in the description table, so the pointer must not be kept beyond a SetDescTable
// or ResetDocumentItem.
TYClass_Record* TYClass_DocumentItem::ADC_DESCRecord() const
{
    return FDescTable && FDescTable->GetRecordCount() > 0 ? FDescTable->GetRecord(0) : nullptr;
}

void TYClass_DocumentItem::SetDescTable(QuarvoPtr<TYClass_Table> Table)
{
    FDescTable = std::move(Table);
}

bool ADC_RewriteOwner(QString& PRJID, QString& INVID, const QString& NewProjectID, qint32 NewLocationID)
{
    // -1 means "keep the location number"; 0 to 9999 fit the four digits, and anything else is
    // refused before either reference is written.
    if (NewLocationID > 9999 || NewLocationID < -1) return false;
    QString invid = INVID;
    if (invid != QLatin1String("PROJECT") && invid != QLatin1String("DATABASE")) {
        // An inventory ID is laid out as six characters of project, four digits of location and
        // six more. With project "NEWPRJ", "OLDPRJ0012ABCDEF" becomes "NEWPRJ0012ABCDEF" for
        // location -1 and "NEWPRJ0007ABCDEF" for location 7. The tail is cut from the untouched
        // INVID, so its position does not depend on the length of the new project ID.
        invid = NewProjectID + invid.mid(6, 10);
        if (NewLocationID != -1)
            invid = NewProjectID + QStringLiteral("%1").arg(NewLocationID, 4, 10, QLatin1Char('0')) +
                    INVID.mid(10, 6);
    }
    PRJID = NewProjectID;
    INVID = invid;
    return true;
}

// ---- TYClass_DocumentItems ------------------------------------------------------------

void TYClass_DocumentItems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Null for an index out of range as well as for an entry of another class, so callers have to test
// the result.
TYClass_DocumentItem* TYClass_DocumentItems::Item(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_DocumentItem*>(AtQuarvo(Index)) : nullptr;
}

QString TYClass_DocumentItems::GetDocumentName(int Index) const
{
    const TYClass_DocumentItem* item = Item(Index);
    return item ? item->ADC_NAME() : QString();
}

// Names are not checked for duplicates; each call adds a new item with only its name set here.
TYClass_DocumentItem* TYClass_DocumentItems::AddDocumentName(const QString& Name)
{
    auto* item = AddClassToCollection<TYClass_DocumentItem>();
    item->SetADC_NAME(Name);
    return item;
}

// ---- Preparers ------------------------------------------------------------------------

void RegisterADCPreparer(const QString& Type, TADCPreparer Preparer)
{
    // Keys are kept in upper case, and FindADCPreparer must fold the type the same way or lookups
    // would miss.
    const QString key = Type.toUpper();
    if (Preparer)
        Preparers().insert(key, std::move(Preparer));
    else
        Preparers().remove(key);
}

TADCPreparer FindADCPreparer(const QString& Type)
{
    const QString key = Type.toUpper();
    // A registered preparer takes precedence over the built-in one for pictures, and removing it
    // brings the built-in one back. The function is returned by value, so it stays usable after a
    // later change to the table.
    if (Preparers().contains(key)) return Preparers().value(key);
    if (TYClass_DocumentItem::IsPictureType(Type)) return &PrepareADCPicture;
    return nullptr;
}

// Expects plain data: a compressed item must go through UnZip first, since the bytes are handed to
// the reader as they are. Null means that nothing is loaded, while an unreadable picture throws
// with the reader's message. The result is not attached to the item; that is left to the caller.
std::shared_ptr<TADCPrepared> PrepareADCPicture(TYClass_DocumentItem& Item, TADC_PrepareOptions Options)
{
    Q_UNUSED(Options);
    if (!Item.ADC_DATA()) return nullptr;
    // QBuffer works on this array through a pointer, so it must outlive both the buffer and the
    // reader.
    QByteArray bytes = Item.ADC_DATA()->Bytes();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A picture larger than this would only exhaust memory in a preview.
    reader.setAllocationLimit(512);
    auto picture = std::make_shared<TADCPicture>();
    if (!reader.read(&picture->Image)) throw EQuarvoError::CreateStr(reader.errorString());
    return picture;
}
