// One archived document: its record (name, type, description type, options,
// stored file name, date, size, identity and owner), while in use its data
// and the prepared form shown for it, and the small run-time records that
// hang on it. The zip form of the data is a standard archive of one entry.
#pragma once

#include "core/TQuarvoStream.h"
#include "core/TY_Quarvo.h"
#include "core/legacy/SignRecords.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "documents/model/TADC_PrepareOptions.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

// Bits of ADC_OPT.
enum : qint32 {
    ADC_OPT_DataCompressed = 1,
    ADC_OPT_IsReadOnly = 2,
    ADC_OPT_NoOLEEdit = 4,
};

// The most bytes one document may have in the database (ADC_SIZE is a 32-bit
// column) and the most a stored archive may unpack to.
inline constexpr qint64 ADC_MaxDocumentBytes = 0x7FFFFFFF;

// The prepared form of a document. A viewer that keeps it shares it with the
// item, so nothing is borrowed and nothing freed twice.
class TADCPrepared {
public:
    virtual ~TADCPrepared() = default;
};

// A text shown instead of the document (why it cannot be shown here).
class TADCInfo : public TADCPrepared {
public:
    QString ADC_Info;
    quint16 ADC_MsgID = 0;
};

// A picture read through Qt's image readers.
class TADCPicture : public TADCPrepared {
public:
    QImage Image;
};

// The placement of a picture document in a log (metres and pixels).
struct TADCPicLogInfo {
    double DepthBottom = 0;
    double DepthTop = 0;
    double OverFrom = 0;
    double OverTo = 0;
    qint32 Angle = 0;
    qint32 PixHeaderTop = 0;
    qint32 PixHeaderBottom = 0;
    qint32 PixTop = 0;
    qint32 PixBottom = 0;
    qint32 PixLeft = 0;
    qint32 PixRight = 0;
};

// The depth range of a depth-oriented document.
struct TADC_DepthInfo {
    double DepthTop = 0;
    double DepthBottom = 0;
};

#define TYClass_DocumentItem_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyInt32, Int32, ADC_ID, SetADC_ID, "ADC_ID")                                        \
    X(VALUE, 2, TY_PropertyString, String, ADC_NAME, SetADC_NAME, "ADC_NAME")                                \
    X(VALUE, 3, TY_PropertyString, String, ADC_TYPE, SetADC_TYPE, "ADC_TYPE")                                \
    X(VALUE, 4, TY_PropertyString, String, ADC_DESC, SetADC_DESC, "ADC_DESC")                                \
    X(VALUE, 5, TY_PropertyInt32, Int32, ADC_OPT, SetADC_OPT, "ADC_OPT")                                     \
    X(VALUE, 6, TY_PropertyString, String, ADC_FILE, SetADC_FILE, "ADC_FILE")                                \
    X(VALUE, 7, TY_PropertyDateTime, TDateTime, ADC_DATETIME, SetADC_DATETIME, "ADC_DATETIME")               \
    X(VALUE, 8, TY_PropertyInt32, Int32, ADC_SIZE, SetADC_SIZE, "ADC_SIZE")                                  \
    X(VALUE, 9, TY_PropertyString, String, ADC_GUID, SetADC_GUID, "ADC_GUID")                                \
    X(VALUE, 10, TY_PropertyString, String, ADCLink_DatabaseName, SetADCLink_DatabaseName,                   \
      "ADCLink_DatabaseName")                                                                                \
    X(VALUE, 11, TY_PropertyString, String, ADCLink_PRJID, SetADCLink_PRJID, "ADCLink_PRJID")                \
    X(VALUE, 12, TY_PropertyString, String, ADCLink_INVID, SetADCLink_INVID, "ADCLink_INVID")

class TYClass_DocumentItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DocumentItem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DocumentItem)
    void InitProperties() override;
    // The print-icon flag, a copy of the data (from its start) and of the
    // description record.
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return ADC_NAME(); }
    qint32 GetImageIndex() const override { return GetTreeViewImageIndex(); }

    // ---- Option bits ---------------------------------------------------------
    bool DataCompressed() const { return (ADC_OPT() & ADC_OPT_DataCompressed) != 0; }
    void SetDataCompressed(bool Value) { SetOptionBit(ADC_OPT_DataCompressed, Value); }
    bool IsReadOnly() const { return (ADC_OPT() & ADC_OPT_IsReadOnly) != 0; }
    void SetIsReadOnly(bool Value) { SetOptionBit(ADC_OPT_IsReadOnly, Value); }
    bool NoOLEEdit() const { return (ADC_OPT() & ADC_OPT_NoOLEEdit) != 0; }

    // ---- Kinds (the type compared without case) ------------------------------
    bool IsURL() const { return IsFileType(QStringLiteral("URL")); }
    bool IsADCL() const { return IsFileType(QStringLiteral("ADCL")); }
    bool IsNULL() const { return IsFileType(QStringLiteral("NULL")); }
    bool IsUAN() const { return IsUANType(ADC_TYPE()); }
    static bool IsUANType(const QString& Type);
    bool IsRTF() const { return IsFileType(QStringLiteral("RTF")); }
    bool IsPDF() const { return IsFileType(QStringLiteral("PDF")); }
    bool IsRUZAMap() const { return IsFileType(QStringLiteral("YGM")); }
    bool IsFileType(const QString& Type) const;
    // ADC_FILE is empty and the item is no URL, ADCL or NULL entry.
    bool StoredInDB() const;
    // A file path in ADC_FILE.
    bool IsLinkToFile() const;
    bool IsQuarvoInternal() const { return IsQuarvoInternalType(ADC_TYPE()); }
    static bool IsQuarvoInternalType(const QString& Type);
    static bool IsPictureType(const QString& Type);
    static bool IsMetafileType(const QString& Type);
    static bool IsGISType(const QString& Type);
    bool DoShowWithExplorer() const;

    // ---- Names and texts -----------------------------------------------------
    QString GetStoredFileName() const { return ADC_FILE(); }
    QString GetFileNameString(const QString& RealFileName) const;
    QString GetParentDocumentName() const;
    // A readable type name: NULL, ADCL and map have their own; otherwise the
    // type's description of the shared MIME database, else type + " " + "File".
    QString GetDocumentTypeName() const;
    QString GetFileSaveFilter() const;
    // Bytes; -1 for URL, ADCL and NULL entries and for a linked file that is
    // missing.
    qint64 GetSize(const QString& RealFileName) const;
    // "-" for -1, else size div 1024 + 1.
    QString GetSizeString(const QString& RealFileName) const;
    double GetLastDate(const QString& RealFileName) const;
    QString GetLastDateString(const QString& RealFileName) const;
    // The entry name of the zip form, made safe to unpack: no folder, no
    // "..", no character a file system refuses.
    QString GetZipName() const;
    qint32 GetTreeViewImageIndex() const;
    QString GetQuarvoProjectID() const;
    QString GetINVID_PRJID() const;

    // ---- Data ------------------------------------------------------------------
    // Compresses ADC_DATA in place into the one-entry archive; ADC_SIZE and
    // the flag describe the archive afterwards. Returns the size before.
    qint64 ZipData();
    // Decompresses ADC_DATA in place (at most the unpack limits and 2^31-1
    // bytes). With UpdateProperties ADC_SIZE becomes the plain size and the
    // flag is cleared. 2916 for data that is no archive or holds no entry;
    // the data is unchanged on every failure.
    void UnZip(bool UpdateProperties);
    // The saving in percent with one decimal; 0 when there is nothing to
    // save on (an empty document).
    static double ZipProzent(qint64 UncompressedSize, qint64 ZippedSize);
    void UnLoadData() { FData.reset(); }
    void UnPrepareData() { FPrepared.reset(); }
    void ClearData()
    {
        UnLoadData();
        UnPrepareData();
    }
    void ResetDocumentItem();
    void CopyADC_DATA(const TYClass_DocumentItem& Source);
    // The loaded data, or null.
    TQuarvoStream* ADC_DATA() const { return FData.get(); }
    TQuarvoStream& DataNeeded();
    void SetData(const QByteArray& Bytes);
    std::shared_ptr<TADCPrepared> ADC_PRDATA() const { return FPrepared; }
    void SetPrepared(std::shared_ptr<TADCPrepared> Prepared) { FPrepared = std::move(Prepared); }
    const TADCInfo* PreparedInfo() const { return dynamic_cast<const TADCInfo*>(FPrepared.get()); }
    const TADCPicture* PreparedPicture() const { return dynamic_cast<const TADCPicture*>(FPrepared.get()); }
    // Width and height of a prepared picture and true; -1, -1 and false
    // otherwise.
    bool GetImageSize(qint32& Width, qint32& Height) const;

    // Moves the owner: the project, and for a location or measuring point the
    // inventory ID's project and (unless -1) its location number. A location
    // number above 9999 does not fit the four digits and raises 5000 ("out of
    // range"); nothing changes then.
    void ChangeADCLink(const QString& NewProjectID, qint32 NewLocationID);

    // ---- Run time ----------------------------------------------------------------
    // The description record: the one row of a table of the description
    // type's structure, so that the record knows its fields (null until
    // loaded or given).
    TYClass_Record* ADC_DESCRecord() const;
    TYClass_Table* ADC_DESCTable() const { return FDescTable.get(); }
    void SetDescTable(QuarvoPtr<TYClass_Table> Table);
    bool ADC_PRINTICON = false;
    bool ADC_CreateFromURL = false;
    QImage ADC_ICON;
    std::unique_ptr<TADCPicLogInfo> ADC_PicLogInfo;
    std::unique_ptr<TADC_DepthInfo> ADC_DepthInfo;

private:
    void SetOptionBit(qint32 Bit, bool Value) { SetADC_OPT(Value ? (ADC_OPT() | Bit) : (ADC_OPT() & ~Bit)); }

    std::unique_ptr<TQuarvoStream> FData;
    std::shared_ptr<TADCPrepared> FPrepared;
    QuarvoPtr<TYClass_Table> FDescTable;
};

// Rewrites an owner's project and inventory ID as a move to another project
// and location does (shared by the item and the documents of an owner).
// False, nothing changed, for a location number that four digits cannot hold.
bool ADC_RewriteOwner(QString& PRJID, QString& INVID, const QString& NewProjectID, qint32 NewLocationID);

// A date-time value (days since 30 December 1899) of a date and time of
// day; 0 for an invalid one.
double ADC_DateTimeValue(const QDateTime& Value);

#define TYClass_DocumentItems_ITEMS(X) X(COLLECTION, TYClass_DocumentItem, "")

class TYClass_DocumentItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DocumentItems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DocumentItems)
    void InitProperties() override;

    TYClass_DocumentItem* Item(int Index) const;
    // Empty outside the items.
    QString GetDocumentName(int Index) const;
    TYClass_DocumentItem* AddDocumentName(const QString& Name);
};

// Prepares a document of one type for display (pictures here; graphics, maps
// and PDFs register from their libraries). Null: the info text stands in.
using TADCPreparer =
    std::function<std::shared_ptr<TADCPrepared>(TYClass_DocumentItem& Item, TADC_PrepareOptions Options)>;
// Installs (null removes) the preparer of a type, compared without case.
void RegisterADCPreparer(const QString& Type, TADCPreparer Preparer);
// The preparer of the type, else null.
TADCPreparer FindADCPreparer(const QString& Type);
// The built-in picture preparer (QImageReader on the loaded data).
std::shared_ptr<TADCPrepared> PrepareADCPicture(TYClass_DocumentItem& Item, TADC_PrepareOptions Options);
