/*
 * Keeps the loaded sign libraries by name, answers questions about their signs and colours, and
 * has them draw their patterns. A lookup goes through FindSignLib and gives a fallback when the
 * library is missing, while CreateSignBitmap uses DrawingLib, which remembers the last one found.
 * Finished pattern cells, sign commands and that remembered library hang on library pointers, so
 * they are dropped together before a library is loaded, replaced or unloaded. One instance serves
 * the program: CreateQuarvoSgnReg reads the folder's names, loads the standard library, chooses
 * the default and then installs the registry.
 */
#include "graphics/basic/TSGN_SgnReg.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_SignLib.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Lives outside the registry object, so freeing or rebuilding the registry does not reset the name
// by itself.
QString GDefaultSignTable = QString::fromLatin1(kQuarvoDefaultSignTable);
// Owns the program's registry. SetQuarvoSignRegistry gets a plain pointer to it, which has to be
// withdrawn before this is reset.
std::unique_ptr<TSGN_SgnReg> GSgnReg;

const QString kSignLibOptKey = QStringLiteral("ChildWindows\\GRFMAIN\\");
const QString kUserPalOpt = QStringLiteral("UserPalOpt");
const QString kDefaultSignLib = QStringLiteral("DefaultSignLIB");

constexpr qsizetype kSignCellCacheSize = 512;
constexpr qsizetype kSignCellCacheBytes = 32 * 1024 * 1024;

// Everything a pattern cell depends on: the library, the draw sign, the
// cell's pixels, the device's kind and resolution and the fill's options.
// Made for every column of a page: the key lives on the stack and is
// looked up without a copy (a key built by appending cost more than the
// column's blits).
struct TSignCellKey {
    // Room for 40 numbers. SignCellKey adds 16 fixed ones, two for each main sign slot and one for
    // each additional sign slot; Add does not test the limit, so a new field must still fit.
    std::array<qint64, 40> Values{};
    size_t Count = 0;
    void Add(qint64 V) { Values[Count++] = V; }
    // A hash of the values as they are (a byte hash over the whole key
    // cost more than the column's look-up of its cell).
    quint64 Hash() const
    {
        quint64 h = 0x9E3779B97F4A7C15ULL ^ Count;
        for (size_t i = 0; i < Count; ++i) {
            h ^= quint64(Values[i]);
            h *= 0xFF51AFD7ED558CCDULL;
            // Multiplying carries differences upwards only, so the high half is folded back into
            // the low bits before the next value.
            h ^= h >> 32;
        }
        return h;
    }
    bool Matches(const QByteArray& Stored) const
    {
        // The sizes are compared first, so memcmp reads no further than the stored bytes. Equal
        // hashes alone prove nothing; this comparison decides.
        return size_t(Stored.size()) == Count * sizeof(qint64) &&
               std::memcmp(Stored.constData(), Values.data(), Count * sizeof(qint64)) == 0;
    }
    QByteArray Bytes() const
    {
        // QByteArray copies the bytes, so a stored key outlives the key on the stack.
        return QByteArray(reinterpret_cast<const char*>(Values.data()), qsizetype(Count * sizeof(qint64)));
    }
};

TSignCellKey SignCellKey(const TYClass_SignLib* Lib, const TDrawSign& Sign, qint32 TileWidth,
                         qint32 TileHeight, const TQuarvoDC& DC, qint32 MaxXWide, bool AutoScaleSign,
                         bool WhiteToHollow)
{
    TSignCellKey key;
    // The address stands for the library. A later library could get the same address, which is why
    // the cells have to go whenever the loaded libraries change.
    key.Add(qint64(reinterpret_cast<quintptr>(Lib)));
    for (const TSignQ& q : Sign.MainSign) {
        key.Add(q.Index);
        key.Add(q.Quantity);
    }
    key.Add(Sign.MainSignC);
    key.Add(Sign.SubSign.Index);
    key.Add(Sign.SubSign.Quantity);
    key.Add(Sign.BackColor);
    key.Add(Sign.SignColor);
    key.Add(Sign.Transparent);
    for (qint32 a : Sign.AddSign)
        key.Add(a);
    key.Add(Sign.AddSignC);
    // The world's scale enters the key through the tile size alone: the cell is drawn in a world
    // of its own, so two pages with the same tile size can share it.
    key.Add(TileWidth);
    key.Add(TileHeight);
    key.Add(DC.DestType());
    key.Add(DC.DpiX());
    key.Add(DC.DpiY());
    key.Add(MaxXWide);
    key.Add(AutoScaleSign);
    key.Add(WhiteToHollow);
    return key;
}

}  // namespace

QString DefaultSignTable()
{
    return GDefaultSignTable;
}

void SetDefaultSignTable(const QString& Name)
{
    GDefaultSignTable = Name;
}

TSGN_SgnReg::TSGN_SgnReg(const QString& SyslibFolder) : FSyslibFolder(SyslibFolder)
{
    // The built-in library stands on the same shelf as those read from disk, so a lookup by its
    // name needs no special case. Its tables are built last, once the sign has its number and
    // colour.
    QuarvoPtr<TYClass_SignLib> builtIn = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    builtIn->SetDescriptor(QString::fromLatin1(kBuiltInSignTable));
    builtIn->SetDisplayName(QString::fromLatin1(kBuiltInSignTable));
    auto* empty = builtIn->Signs()->AddClassToCollection<TYClass_BasicSign>();
    empty->SetSignNumber(0);
    empty->SetSignName(GetResString(1617));
    empty->SetSignType(SgnNull);
    empty->SetBKColor(0xFFFFFF);
    builtIn->CreateNumberIdxTab(false);
    builtIn->CreateColorTab();
    builtIn->CreateUniqueColorTab();
    FLoaded.Add(std::move(builtIn));
}

TSGN_SgnReg::~TSGN_SgnReg()
{
    // Withdraws the installed pointer only when it is this object; another registry installed
    // meanwhile stays in place.
    if (QuarvoSignRegistry() == this) SetQuarvoSignRegistry(nullptr);
}

void TSGN_SgnReg::ReadSignList()
{
    FSGN_List = ReadQuarvoLibraryNames(FSyslibFolder, QStringLiteral(".SGN"));
}

TYClass_SignLib* TSGN_SgnReg::FindSignLib(const QString& Name) const
{
    return FLoaded.Find(Name);
}

void TSGN_SgnReg::LoadSignLib(const QString& Name, bool IgnoreErrors)
{
    // DrawingLib also remembers that a name was not found, so loading must forget it or drawings
    // would go on without the new library. Clearing first keeps this true even when Load raises.
    ClearCellCache();
    FLoaded.Load(FSyslibFolder, Name, QStringLiteral(".SGN"), IgnoreErrors);
}

void TSGN_SgnReg::UnLoadSignLib(const QString& Name)
{
    // The remembered library and the sign commands point into the library about to be freed, so
    // they go first.
    ClearCellCache();
    FLoaded.Unload(Name);
}

void TSGN_SgnReg::StoreSignLib(const QString& Name, const QString& FileName)
{
    FLoaded.Store(Name, FileName);
}

void TSGN_SgnReg::RefreshSignLib(const QString& Name, QuarvoPtr<TYClass_SignLib> Lib)
{
    ClearCellCache();
    FLoaded.Refresh(Name, std::move(Lib));
}

void TSGN_SgnReg::InitializeDefaultSignTable(const QString& UILanguageSignTable)
{
    // The stored name wins; the user interface language's table is asked for only when nothing is
    // stored. A stored name that is not in the folder leads straight to the standard library, not
    // to the language's table. ReadSignList must have run, because with an empty list no name is
    // accepted.
    QString name = RegReadString(kSignLibOptKey, kUserPalOpt, kDefaultSignLib, QString());
    if (name.isEmpty()) name = UILanguageSignTable;
    if (!FSGN_List.contains(name, Qt::CaseInsensitive)) {
        name = QString::fromLatin1(kQuarvoDefaultSignTable);
    } else {
        try {
            // Loading has to raise here: with errors ignored, a broken file would leave a default
            // name without a loaded library.
            LoadSignLib(name, false);
        } catch (const EQuarvoError&) {
            // An unreadable default is no reason to stop the start: the
            // program's own library serves.
            name = QString::fromLatin1(kQuarvoDefaultSignTable);
        }
    }
    SetDefaultSignTable(name);
    // The name finally chosen is stored, so after a fallback the next start begins with the
    // standard library's name.
    RegWriteString(kSignLibOptKey, kUserPalOpt, kDefaultSignLib, name);
}

// ---- Lookups -------------------------------------------------------------------------------------

int TSGN_SgnReg::GetSignCount(const QString& Lib) const
{
    const TYClass_SignLib* l = FindSignLib(Lib);
    return l ? l->SignCount() : 0;
}

QString TSGN_SgnReg::GetSignName(const QString& Lib, int Index) const
{
    const TYClass_SignLib* l = FindSignLib(Lib);
    return l ? l->GetSignNameByIndex(Index) : QString();
}

int TSGN_SgnReg::GetSignIndexByName(const QString& Lib, const QString& Name) const
{
    const TYClass_SignLib* l = FindSignLib(Lib);
    return l ? l->GetSignIndexByName(Name) : -1;
}

int TSGN_SgnReg::GetSignIndexByNumber(const QString& Lib, quint16 Number) const
{
    const TYClass_SignLib* l = FindSignLib(Lib);
    // Unlike the lookup by name, the fallback is 0, which is also a real position; the result
    // cannot tell a caller that the library is missing.
    return l ? l->GetSignIndexByNumber(Number) : 0;
}

TYClass_BasicSign* TSGN_SgnReg::GetSignByNumber(const QString& Lib, quint16 Number) const
{
    const TYClass_SignLib* l = FindSignLib(Lib);
    return l ? l->GetSignByNumber(Number) : nullptr;
}

int TSGN_SgnReg::GetSignNumberByIndex(const QString& Lib, int Index) const
{
    const TYClass_SignLib* l = FindSignLib(Lib);
    return l ? l->GetSignNumberByIndex(Index) : -1;
}

TSgnDrawType TSGN_SgnReg::GetSignType(const QString& Lib, int Index) const
{
    const TYClass_SignLib* l = FindSignLib(Lib);
    const TYClass_BasicSign* s = l ? l->SignAt(Index) : nullptr;
    return s ? s->SignType() : SgnNull;
}

TSgnDrawType TSGN_SgnReg::GetSignTypeByNumber(const QString& Lib, quint16 Number) const
{
    if (!FindSignLib(Lib)) return SgnNull;
    return GetSignType(Lib, GetSignIndexByNumber(Lib, Number));
}

TYClass_ColorPalette* TSGN_SgnReg::GetColorTable(const QString& Lib) const
{
    const TYClass_SignLib* l = FindSignLib(Lib);
    // With the library missing, the colour lookups below answer from the standard palette. Their
    // own fallbacks of 0, -1 or an empty name apply only when there is no palette at all.
    return l ? l->Colors() : QuarvoColorPalette();
}

int TSGN_SgnReg::GetColorCount(const QString& Lib) const
{
    const TYClass_ColorPalette* p = GetColorTable(Lib);
    return p ? p->Count() : 0;
}

QString TSGN_SgnReg::GetColorName(const QString& Lib, int Index) const
{
    const TYClass_ColorPalette* p = GetColorTable(Lib);
    return p ? p->GetColorName(Index) : QString();
}

int TSGN_SgnReg::GetColorIndexByName(const QString& Lib, const QString& Name) const
{
    const TYClass_ColorPalette* p = GetColorTable(Lib);
    return p ? p->GetColorIndexByName(Name) : -1;
}

int TSGN_SgnReg::GetColorIndexByColor(const QString& Lib, quint32 Color) const
{
    const TYClass_ColorPalette* p = GetColorTable(Lib);
    return p ? p->GetColorIndexByColor(Color) : -1;
}

quint32 TSGN_SgnReg::GetColorByIndex(const QString& Lib, int Index) const
{
    const TYClass_ColorPalette* p = GetColorTable(Lib);
    return p ? p->GetColor(Index) : 0;
}

TYClass_ColorPalette* TSGN_SgnReg::GetUniqueColorTable(const QString& Lib) const
{
    const TYClass_SignLib* l = FindSignLib(Lib);
    // The fallback is the same standard palette as for GetColorTable, which need not hold unique
    // colours.
    return l ? l->UniqueColors() : QuarvoColorPalette();
}

int TSGN_SgnReg::GetUniqueColorCount(const QString& Lib) const
{
    const TYClass_ColorPalette* p = GetUniqueColorTable(Lib);
    return p ? p->Count() : 0;
}

int TSGN_SgnReg::GetUniqueColorIndexByColor(const QString& Lib, quint32 Color) const
{
    const TYClass_ColorPalette* p = GetUniqueColorTable(Lib);
    return p ? p->GetColorIndexByColor(Color) : -1;
}

quint32 TSGN_SgnReg::GetUniqueColorByIndex(const QString& Lib, int Index) const
{
    const TYClass_ColorPalette* p = GetUniqueColorTable(Lib);
    return p ? p->GetColor(Index) : 0;
}

void TSGN_SgnReg::GetDefaultSignColors(const TYClass_GraphicSign& Sign, quint32& BackColor,
                                       quint32& SignColor) const
{
    const TYClass_MergedSign* defs = Sign.SignDefs();
    BackColor = 0xFFFFFF;
    SignColor = 0;
    if (defs && defs->SignType() == FTYL_Vector) {
        const QString lib = defs->SignTab();
        // The sign's position serves as the colour's position, so the library's colour table must
        // keep the order of its signs. For a library that is not loaded this reads entry 0 of the
        // standard palette instead of leaving white.
        BackColor = GetColorByIndex(lib, GetSignIndexByNumber(lib, defs->MainSign1()->Index()));
    }
}

// ---- Drawing -------------------------------------------------------------------------------------

void TSGN_SgnReg::FillWithHatch(TQuarvoDC* DC, const TWO_System& World, TY_Quarvo* ExportGroup,
                                qint32 MaxXWide, qint32 SHFactor, qint32 PenWidth, bool AutoScaleSign,
                                bool WhiteToHollow, const TDrawSign& Sign, const QString& LibName,
                                const QRegion& Region)
{
    if (const TYClass_SignLib* lib = FindSignLib(LibName))
        lib->FillWithHatch(DC, World, ExportGroup, MaxXWide, SHFactor, PenWidth, AutoScaleSign, WhiteToHollow,
                           Sign, Region);
}

QImage TSGN_SgnReg::CreateSignBitmap(TQuarvoDC& DC, const TWO_System& World, qint32& TileHeight,
                                     qint32& TileWidth, qint32 MaxXWide, bool AutoScaleSign,
                                     bool WhiteToHollow, const TDrawSign& Sign, const QString& LibName)
{
    try {
        const TYClass_SignLib* lib = DrawingLib(LibName);
        // Without a library the cell is taken as 100 x 100 units and stays plain background.
        const QSize cell = lib ? lib->SignCellSize(Sign, &FFillCommands) : QSize(100, 100);
        // The difference of two converted points cancels the world's offset, and the absolute
        // value allows for an axis that runs backwards. If 0 converts to 40 and the cell's width
        // to 90, the tile is 50 pixels wide.
        TileWidth = std::max(1, std::abs(World.ConWX(cell.width()) - World.ConWX(0)));
        TileHeight = std::max(1, std::abs(World.ConWY(cell.height()) - World.ConWY(0)));
        const TSignCellKey key =
            SignCellKey(lib, Sign, TileWidth, TileHeight, DC, MaxXWide, AutoScaleSign, WhiteToHollow);
        const quint64 hash = key.Hash();
        // Different keys may share a hash, so all entries under it are tried. The returned QImage
        // shares its pixels with the cached one until either is written to.
        for (auto [it, end] = FCellCache.equal_range(hash); it != end; ++it)
            if (key.Matches(it->second.Key)) return it->second.Image;
        QImage image(TileWidth, TileHeight, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) return QImage();
        // Dots per inch become dots per metre: 300 / 0.0254 gives 11811.
        image.setDotsPerMeterX(qRound(DC.DpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(DC.DpiY() / 0.0254));
        image.fill(WinColorToQColor(Sign.BackColor));
        // A tile of one or two pixels' width keeps just its background, with no pattern drawn.
        if (lib && TileWidth > 2) {
            // The image's device context ends with this block, before the image is put into the
            // cache.
            TQuarvoImageDC cellDC(image, DC.DestType());
            const TW2PixGuard keep;
            // The target corners are inclusive pixels, hence the - 1: a tile 50 pixels wide runs
            // from 0 to 49.
            const TWO_System cellWorld(0, 0, cell.width(), cell.height(), 0, 0, TileWidth - 1, TileHeight - 1,
                                       false, UnFit);
            lib->FillWithHatch(&cellDC, cellWorld, nullptr, MaxXWide, 1, 0, AutoScaleSign, WhiteToHollow,
                               Sign, QRegion(0, 0, cell.width(), cell.height()));
        }
        // Bounded by count and by bytes: a cell at 1200 dpi can hold a megabyte.
        if (qsizetype(FCellCache.size()) >= kSignCellCacheSize ||
            FCellCacheBytes + image.sizeInBytes() > kSignCellCacheBytes) {
            // Everything goes at once instead of the oldest cell. At four bytes a pixel, eight
            // cells of 1000 x 1000 take 32,000,000 bytes and fit into 33,554,432; a ninth empties
            // the cache and is then stored alone. The library itself is not freed here, only the
            // memory of it.
            ClearCellCache();
        }
        FCellCache.emplace(hash, TSignCell{key.Bytes(), image});
        FCellCacheBytes += image.sizeInBytes();
        return image;
    } catch (...) {
        // A null image is the sign of failure; BitmapColumn then leaves out the tile but still
        // draws the edge lines.
        return QImage();
    }
}

void TSGN_SgnReg::DrawVectorSignPreview(const TYClass_GraphicSign& Sign, TQuarvoDC& DC, qint32 Size,
                                        const QRect& Target)
{
    const TDrawSign draw = Sign.DrawSign();
    // QRect's right and bottom are the last pixels inside, while the fill takes the edge after
    // them: left 10 and width 20 give right() 29 and a fill up to 30. The world below takes the
    // inclusive corners as they are.
    DC.FillRect(TIntRect{Target.left(), Target.top(), Target.right() + 1, Target.bottom() + 1},
                TQuarvoBrush::Solid(Sign.Colors()->BackColor()));
    const TW2PixGuard keep;
    const TWO_System world(0, 0, Size + 1, Size + 1, Target.left(), Target.top(), Target.right(),
                           Target.bottom(), false, UnFit);
    FillWithHatch(&DC, world, nullptr, 100, 1, 0, true, false, draw, Sign.SignDefs()->SignTab(),
                  QRegion(0, 0, Size, Size));
}

void TSGN_SgnReg::ShowCodeEditSign(TQuarvoDC& DC, const QRect& Target, const TCodeEditSign& Sign,
                                   const QString& LibName, qint32 Size)
{
    const QRect r = Target.adjusted(8, 8, -8, -8);
    DC.FillRect(TIntRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                TQuarvoBrush::Solid(Sign.BackCol));
    const TW2PixGuard keep;
    const TWO_System world(0, 0, Size + 1, Size + 1, r.left(), r.top(), r.right(), r.bottom(), false, UnFit);
    TDrawSign draw;
    draw.SignColor = Sign.PenCol;
    draw.BackColor = Sign.BackCol;
    draw.Transparent = false;
    // The range is tested before the number is narrowed to 16 bits; otherwise 65537 would become 1
    // and give another sign's type.
    const TSgnDrawType type = Sign.SignNr1 > 0 && Sign.SignNr1 <= 65535
                                  ? GetSignTypeByNumber(LibName, quint16(Sign.SignNr1))
                                  : SgnNull;
    // A sign of an additional type is drawn as an additional component with no main sign, and the
    // second number is then ignored. Otherwise two numbers, say 12 and 7, become two main signs of
    // quantity 3 each, and a single number one main sign of quantity 1.
    if (type == SgnAddA || type == SgnAddB) {
        draw.AddSign[0] = Sign.SignNr1;
        draw.AddSignC = 1;
    } else if (Sign.SignNr2 != 0) {
        draw.MainSign[0] = {Sign.SignNr1, 3};
        draw.MainSign[1] = {Sign.SignNr2, 3};
        draw.MainSignC = 2;
    } else {
        draw.MainSign[0] = {Sign.SignNr1, 1};
        draw.MainSignC = 1;
    }
    FillWithHatch(&DC, world, nullptr, 100, 1, 0, true, false, draw, LibName, QRegion(0, 0, Size, Size));
}

// ---- The program's registry ----------------------------------------------------------------------

TSGN_SgnReg* QuarvoSgnReg()
{
    return GSgnReg.get();
}

void CreateQuarvoSgnReg(const QString& SyslibFolder, const QString& UILanguageSignTable)
{
    // The old registry goes first and the new one is installed only when complete. If a step
    // raises, the half-built object is freed and the program is left without a registry.
    FreeQuarvoSgnReg();
    auto reg = std::make_unique<TSGN_SgnReg>(SyslibFolder);
    reg->ReadSignList();
    // Loaded before the default is chosen, because the fallback in InitializeDefaultSignTable sets
    // this name without loading the library.
    reg->LoadSignLib(QString::fromLatin1(kQuarvoDefaultSignTable), false);
    reg->InitializeDefaultSignTable(UILanguageSignTable);
    GSgnReg = std::move(reg);
    SetQuarvoSignRegistry(GSgnReg.get());
}

void FreeQuarvoSgnReg()
{
    // The pointer is withdrawn while the object still exists, so the elements are not left with a
    // freed registry. Without a registry the call does nothing.
    if (GSgnReg && QuarvoSignRegistry() == GSgnReg.get()) SetQuarvoSignRegistry(nullptr);
    GSgnReg.reset();
}
