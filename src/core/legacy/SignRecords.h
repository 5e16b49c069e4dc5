// The fill-sign records of layers and the small tests many subsystems share:
// draw signs and layer signs with the operations that build, compare and
// adjust them, a list of integers, tests of file extensions, table
// descriptors and missing-value markers, and two small parsers. Plain records
// and functions; nothing here is stored by itself.
#pragma once

#include <QList>
#include <QString>
#include <array>

// Colours are 32-bit colour values.
inline constexpr quint32 SignWhite = 0xFFFFFF;

struct TSignQ {
    qint32 Index = 0;  // a sign number, 0 = none
    quint8 Quantity = 0;
};

struct TDrawSign {
    std::array<TSignQ, 4> MainSign{};
    quint8 MainSignC = 0;
    TSignQ SubSign;
    quint32 BackColor = 0;
    quint32 SignColor = 0;
    bool Transparent = false;
    std::array<qint32, 4> AddSign{};
    qint32 AddSignC = 0;
};

struct TCodeSignRef {
    qint32 Index = 0;
    quint8 Quantity = 0;
    quint32 BackColor = 0;
    quint32 SignColor = 0;
    quint8 Percent = 0;
    quint8 StartPercent = 0;
};

struct TSubSignsRefs {
    std::array<TCodeSignRef, 6> SubSigns{};
    qint32 SubSignsC = 0;
};

struct TLegendSign {
    qint32 SignIndex1 = 0;
    qint32 SignIndex2 = 0;
    quint32 BackColor = 0;
    quint32 SignColor = 0;
    QString LegendText;
};

struct TLayerSign {
    std::array<TCodeSignRef, 4> MainSigns{};
    qint32 MainSignsC = 0;
    std::array<TCodeSignRef, 6> SubSigns{};
    qint32 SubSignsC = 0;
    std::array<qint32, 4> AddSigns{};
    qint32 AddSignsC = 0;
    std::array<TLegendSign, 4> MainLegendSigns{};
    qint32 MainLegendSignsC = 0;
    std::array<TLegendSign, 6> SubLegendSigns{};
    qint32 SubLegendSignsC = 0;
};

struct TConsistencyRef {
    qint32 DrawType = 0;
    qint32 SymbolNr = 0;
    TDrawSign FillSign;
    QString LegendText;
};
using TConsistencyRefPair = std::array<TConsistencyRef, 2>;

// The sign of a dictionary code: its library, one or two sign numbers, the
// pen and background colours.
struct TCodeEditSign {
    QString SignTab;
    qint32 SignNr1 = 0;
    qint32 SignNr2 = 0;
    quint32 PenCol = 0;
    quint32 BackCol = SignWhite;
    bool Transparent = false;
};

struct TPJ_MiniPrjParam {
    qint32 PrjType = 0;
    QString DBName;
    QString PrjIdent;
    QString PrjName;
};

// The kind of entry of the document-archive tree (one byte in its files).
enum TADC_TreeEntryType : quint8 {
    AdcTet_Unknown,
    AdcTet_Folder,
    AdcTet_Document,
    AdcTet_Database,
    AdcTet_Project,
    AdcTet_Location,
    AdcTet_InvId,
};

// The kind of object an external call names.
enum TQuarvoExtNode : quint8 {
    qen_Object = 0,
    qen_Measurement = 1,
    qen_None = 2,
    qen_DocumentArchive = 3,
};

class TIntegerList : public QList<qint32> {
public:
    using QList<qint32>::QList;
    bool HasID(qint32 ID) const { return indexOf(ID) != -1; }
};

// Counts outside 0 to the array's length are taken as the nearest limit, so
// no operation reads or writes outside a record.
void InitDrawSign(TDrawSign& ds);
void InitDrawSignPair(TConsistencyRefPair& pair);
// Transparent is not compared.
bool SameDrawSign(const TDrawSign& a, const TDrawSign& b);
// LegendText is not compared.
bool SameDrawSignPair(const TConsistencyRefPair& a, const TConsistencyRefPair& b);
void ClearLayerSign(TLayerSign& ls);
void DrawSignFromLayerSign(const TLayerSign& ls, qint32 start, TDrawSign& ds);
void SubSignFromLayerSign(const TLayerSign& ls, TDrawSign& ds);
// The sum of the quantities taken.
qint32 CollectSubSigns(const TLayerSign& ls, qint32 limit, TSubSignsRefs& refs);
void LayerSignFromDrawSign(TLayerSign& ls, const TDrawSign& ds);
quint32 GetLayerSignBackColor(const TLayerSign& ls);
void SetLayerSignBackColor(TLayerSign& ls, quint32 colour);
// Percent and StartPercent are not compared.
bool SameSubSignsRefs(const TSubSignsRefs& a, const TSubSignsRefs& b);
bool SameLayerSign(const TLayerSign& a, const TLayerSign& b, qint32 limit, qint32 mode);

// Extensions without the dot; comparisons ignore case.
bool FindRasterImageExt(QStringView ext, qint32& index);
bool IsRasterImageExt(QStringView ext);
bool IsMetafileExt(QStringView ext);
bool IsGraphicFileExt(QStringView ext);
bool IsDocumentPreviewExt(QStringView ext);
bool IsSampleTable(QStringView descriptor);
bool IsSampleOrComponentTable(QStringView descriptor);
// Exactly -99, -88, -66 or -77.
bool IsNoDataMarker(double x);
// Exactly the text "-99", "-88", "-66" or "-77" (case and blanks count).
bool IsNoDataMarkerText(QStringView s);
// Case-sensitive: a hyphen, one of "};:|+", two blanks.
bool HasTreeLinePrefix(QStringView s);
TQuarvoExtNode ExtNodeFromInt(qint32 n);
// A comma-separated project-history entry: type, database, ident, name.
void ParseProjectHistoryItem(TPJ_MiniPrjParam& item, const QString& text);
