/*
 * Keeps the loaded user palettes and draws the preview cell of a styling entry. LoadUserPalettes
 * reads the folder and the active name from the settings, makes the process-wide registry and lets
 * LoadPalettes fill it and set the active palette. DrawCell asks SignStyleEntryCount whether the
 * index exists, then builds a temporary object or takes the active palette's entry and passes it
 * to the cell helpers. The active palette is a bare pointer into a registry, so it must be cleared
 * or replaced before that registry goes.
 */
#include "graphics/basic/TGRF_UserPalettesREG.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_StylePalettes.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

std::unique_ptr<TGRF_UserPalettesREG> GUserPalettes;
// Not owned: it points at a palette that a registry holds.
TYClass_UserPalette* GActivePalette = nullptr;
TSignStyle GSelectedStyle = sbsNone;
// Stored as given, without a check against the active palette's entries.
qint32 GSelectedIndex = 0;

QString PalKey()
{
    return QString::fromLatin1(kUserPalOptKey);
}

QString PalSection()
{
    return QString::fromLatin1(kUserPalOptSection);
}

// The world box of a library sign's preview by its type (wall papers their own tile).
QSizeF VectorSignBox(TSgnDrawType Type, const TYClass_BasicSign* Sign)
{
    switch (Type) {
    case SgnWA:
    case SgnWB:
        // A side below 1 is raised to 1, so the box is not empty even for a sign without an
        // extent.
        if (Sign) return QSizeF(qMax(1, int(Sign->SignHWide())), qMax(1, int(Sign->SignVWide())));
        return QSizeF(100, 100);
    case Sgn4:
    case Sgn1A:
    case Sgn1B:
    case SgnAddA:
    case SgnAddB: return QSizeF(200, 100);
    default: return QSizeF(92, 52);
    }
}

void DrawColorRect(TQuarvoDC& DC, const QRect& R, TWinColor Color)
{
    const TQuarvoBrush oldBrush = DC.SelectBrush(TQuarvoBrush::Solid(Color));
    const TQuarvoPen oldPen = DC.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack));
    // QRect::right() is left + width - 1, so the + 1 gives the edge just past the cell: a cell 40
    // wide from 0 has right() 39 and is drawn to 40.
    DC.Rectangle(R.left(), R.top(), R.right() + 1, R.bottom() + 1);
    DC.SelectPen(oldPen);
    DC.SelectBrush(oldBrush);
}

TWO_System StretchedWorld(double Width, double Height, const QRect& R)
{
    return TWO_System(0, 0, Width, Height, R.left(), R.top(), R.right(), R.bottom(), false, UnFit);
}

TWO_System FittedWorld(double Width, double Height, const QRect& R)
{
    return TWO_System(0, 0, Width, Height, R.left(), R.top(), R.right(), R.bottom(), true, Center);
}

void DrawLineCell(TQuarvoDC& DC, const TYClass_Line& Line, const QRect& R)
{
    const TWO_System world = StretchedWorld(100, 50, R);
    // In a world of 100 by 50 the sample runs at half height and leaves a tenth of the width free
    // at both ends.
    Line.DrawDCWorld(DC, world, 10, 25, 90, 25);
}

void DrawSymbolCell(TQuarvoDC& DC, const TYClass_GraphicSymbol& Symbol, const QRect& R)
{
    TSGN_SgnReg* signs = QuarvoSgnReg();
    if (!signs) return;
    // The inset takes six pixels from each dimension, so a cell of six pixels or less has no box
    // left and stays as it is.
    const QRect box = R.adjusted(3, 3, -3, -3);
    if (box.width() <= 0 || box.height() <= 0) return;
    const TWO_System world = FittedWorld(100, 100, box);
    signs->DrawSymbolToWorld(&DC, nullptr, 100, 100, 0, 0, 0, world, Symbol);
}

// The pattern of a vector fill over the world region (0, 0)-(Width, Height).
void FillVectorPattern(TQuarvoDC& DC, const TWO_System& World, const TDrawSign& Sign, const QString& Lib,
                       int Width, int Height)
{
    if (TSGN_SgnReg* signs = QuarvoSgnReg())
        signs->FillWithHatch(&DC, World, nullptr, 100, 1, 0, true, false, Sign, Lib,
                             QRegion(0, 0, Width, Height));
}

void DrawVectorCell(TQuarvoDC& DC, const QString& Lib, int SgnIdx, bool UseDefaultVectorColor, const QRect& R)
{
    TSGN_SgnReg* signs = QuarvoSgnReg();
    if (!signs) return;
    const TYClass_SignLib* lib = signs->FindSignLib(Lib);
    // A missing library or sign is tolerated: the sign supplies just the wall paper box and the
    // default colours, while type and number come from the registry.
    const TYClass_BasicSign* sign = lib ? lib->SignAt(SgnIdx) : nullptr;
    const TSgnDrawType type = signs->GetSignType(Lib, SgnIdx);
    const int number = signs->GetSignNumberByIndex(Lib, SgnIdx);
    const QSizeF size = VectorSignBox(type, sign);
    TDrawSign draw;
    // The additional types go into the AddSign slots, the others into MainSign. One slot and its
    // count are filled, so the pattern consists of this sign alone.
    if (type == SgnAddA || type == SgnAddB) {
        draw.AddSign[0] = number;
        draw.AddSignC = 1;
    } else {
        draw.MainSign[0] = {number, 1};
        draw.MainSignC = 1;
    }
    draw.Transparent = false;
    if (UseDefaultVectorColor && sign) {
        draw.BackColor = sign->BKColor();
        draw.SignColor = sign->SYColor();
        // The whole cell gets the sign's background before the box is drawn two pixels inside, so
        // the margin matches the pattern. Without a sign there are no default colours, and the
        // cell falls back to black on white.
        DC.FillRect(TIntRect{R.left(), R.top(), R.right() + 1, R.bottom() + 1},
                    TQuarvoBrush::Solid(draw.BackColor));
    } else {
        draw.BackColor = kWinWhite;
        draw.SignColor = kWinBlack;
    }
    const QRect box = R.adjusted(2, 2, -2, -2);
    if (box.width() <= 0 || box.height() <= 0) return;
    const TWO_System world = FittedWorld(size.width(), size.height(), box);
    FillVectorPattern(DC, world, draw, Lib, int(size.width()), int(size.height()));
}

void DrawFontCell(TQuarvoDC& DC, const QString& Name, const TYClass_Font& Font, const QRect& R)
{
    // Font, colours, alignment and clip are changed below; the saved state brings them back for
    // the next cell drawn on this device.
    const int saved = DC.SaveDC();
    QFont font = DC.Font();
    font.setFamily(Font.FontName());
    font.setBold(Font.FontBold());
    font.setItalic(Font.FontItalic());
    font.setUnderline(Font.FontUnderline());
    font.setStrikeOut(Font.FontStrikeOut());
    DC.SelectFont(font);
    DC.SetTextColor(Font.FontColor());
    DC.SetBkMode(TRANSPARENT);
    DC.SetTextAlign(TA_LEFT | TA_TOP);
    // Keeps a name longer or taller than the cell from running into its neighbours.
    DC.SelectClipRegion(QRegion(R));
    const int height = DC.TextExtent(Name).height();
    // Centred by height: a text 12 high in a cell of 18 starts 3 pixels down. A text taller than
    // the cell gets a negative offset and is cut at the top and bottom.
    DC.TextOut(R.left() + 3, R.top() + (R.height() - height) / 2, Name);
    DC.RestoreDC(saved);
}

void DrawUserFillCell(TQuarvoDC& DC, const TYClass_GraphicSign& Fill, const QRect& R)
{
    QuarvoPtr<TYClass_SignOutLine> outline = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
    outline->GetSign()->AssignClass(&Fill);
    const TWO_System world = StretchedWorld(101, 101, R);
    // The rectangle ends at 100 in a world of 101, short of the far edges. It is drawn before the
    // vector pattern, which would otherwise be painted over.
    outline->DrawRectangle(&DC, nullptr, world, 0, 0, 0, 100, 100, true);
    if (Fill.HasVectorSign())
        FillVectorPattern(DC, world, Fill.DrawSign(), Fill.SignDefs()->SignTab(), 100, 100);
}

}  // namespace

// ---- The registry --------------------------------------------------------------------------------

TYClass_UserPalette* TGRF_UserPalettesREG::Palette(int Index) const
{
    return Index >= 0 && Index < Count() ? FPalettes[size_t(Index)].get() : nullptr;
}

// Compares addresses, not contents: a copy of a loaded palette gives -1.
int TGRF_UserPalettesREG::IndexOf(const TYClass_UserPalette* Palette) const
{
    for (int i = 0; i < Count(); ++i)
        if (FPalettes[size_t(i)].get() == Palette) return i;
    return -1;
}

// Appends to the palettes already held and does not clear them, so a fresh registry is needed for
// a clean load. A file that fails costs one palette; a failure of the listing itself still leaves
// the registry with a palette, because the fallback below comes after both handlers.
void TGRF_UserPalettesREG::LoadPalettes(const QString& SearchPath, const QString& ActivePal)
{
    int active = -1;
    if (!SearchPath.isEmpty()) {
        try {
            QStringList files;
            GetFileList(SearchPath, QStringLiteral("*.PAL"), files, false);
            // The sorting decides which palette is first, and so which one is active when no name
            // matches. Of two palettes with the same name, the one from the earlier file wins.
            files.sort(Qt::CaseInsensitive);
            for (const QString& file : files) {
                QuarvoPtr<TYClass_UserPalette> palette = TY_Quarvo::CreateRoot<TYClass_UserPalette>();
                palette->PaletteFileName = file;
                try {
                    palette->LoadQuarvoClassFromFile(file, true);
                } catch (const std::exception& e) {
                    qWarning().noquote() << QStringLiteral("The palette file %1 is skipped: %2")
                                                .arg(file, QString::fromUtf8(e.what()));
                    // The half-read palette is dropped here, before it reaches the list, so a
                    // skipped file leaves no gap in the indexes.
                    continue;
                }
                // Count() is read before the palette is appended and so is the index it is about
                // to get: with two palettes loaded, the third is 2.
                if (active < 0 && palette->PaletteName().compare(ActivePal, Qt::CaseInsensitive) == 0)
                    active = Count();
                FPalettes.push_back(std::move(palette));
            }
        } catch (const std::exception& e) {
            qWarning().noquote() << QStringLiteral("The palette folder %1 could not be read: %2")
                                        .arg(SearchPath, QString::fromUtf8(e.what()));
        }
    }
    if (FPalettes.empty()) {
        QuarvoPtr<TYClass_UserPalette> palette = TY_Quarvo::CreateRoot<TYClass_UserPalette>();
        // The folder text and the file name joined as they are: an empty
        // folder names the file alone.
        palette->PaletteFileName = SearchPath + QString::fromLatin1(kDefaultUserPaletteFile);
        FPalettes.push_back(std::move(palette));
    }
    // Index 0 exists by now, since an empty list was given its default palette above. This sets
    // the process-wide pointer even when the registry is a local one; whoever destroys such a
    // registry has to reset the pointer.
    SetActiveUserPalette(Palette(active >= 0 ? active : 0));
}

void TGRF_UserPalettesREG::DrawCell(TQuarvoDC& DC, TSignStyle SgnStyle, const QString& TheSgnTable,
                                    const QString& TheSymTable, const QString& TheColTable, int SgnIdx,
                                    bool UseDefaultVectorColor, const QRect& ARect) const
{
    DC.FillRect(TIntRect{ARect.left(), ARect.top(), ARect.right() + 1, ARect.bottom() + 1},
                TQuarvoBrush::Solid(kWinWhite));
    // This check also covers the user kinds without an active palette: their count is then 0, so
    // the cases below use the pointer without testing it. Any new kind that reads the active
    // palette needs the same answer from SignStyleEntryCount.
    if (SgnIdx < 0 || SgnIdx >= SignStyleEntryCount(SgnStyle, TheSgnTable, TheSymTable, TheColTable)) return;
    const QRect r = ARect.adjusted(1, 1, -1, -1);
    if (r.width() <= 0 || r.height() <= 0) return;
    const TW2PixGuard keepW2Pix;
    const TYClass_UserPalette* active = ActiveUserPalette();
    try {
        switch (SgnStyle) {
        case sbsBitMap: {
            QuarvoPtr<TYClass_SignOutLine> outline = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
            outline->SetBrushSign(quint16(SgnIdx), kWinBlack);
            outline->GetOutLine()->SetStyle(0);
            outline->DrawRectangle(&DC, nullptr, StretchedWorld(100, 100, r), 0, 0, 0, 100, 100, true);
            break;
        }
        case sbsVector: DrawVectorCell(DC, TheSgnTable, SgnIdx, UseDefaultVectorColor, r); break;
        case sbsSymbol: {
            TSGN_SymReg* symbols = QuarvoSymReg();
            if (!symbols) break;
            QuarvoPtr<TYClass_GraphicSymbol> symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
            symbol->SymbolDefs()->SetSymbTab(TheSymTable);
            // A negative number is raised to 0 before the cast, where -1 would turn into 65535.
            symbol->SymbolDefs()->SetIndex(
                quint16(qMax(0, symbols->GetSymbolNumberByIndex(TheSymTable, SgnIdx))));
            symbol->SignOutLine()->SetSolidSingleColor(kWinBlack);
            DrawSymbolCell(DC, *symbol, r);
            break;
        }
        case sbsColor:
        case sbsUniqueColor: {
            TWinColor color = kWinWhite;
            // Without a sign registry just sbsColor gets this far, as sbsUniqueColor then has no
            // entries; the standard palette is its substitute.
            if (const TSGN_SgnReg* signs = QuarvoSgnReg())
                color = SgnStyle == sbsColor ? signs->GetColorByIndex(TheColTable, SgnIdx)
                                             : signs->GetUniqueColorByIndex(TheColTable, SgnIdx);
            else if (const TYClass_ColorPalette* standard = QuarvoColorPalette())
                color = standard->GetColor(SgnIdx);
            DrawColorRect(DC, r, color);
            break;
        }
        case sbsLine: {
            QuarvoPtr<TYClass_Line> line = TY_Quarvo::CreateRoot<TYClass_Line>();
            // The position in the picker is itself the pen style number, as it is the brush style
            // number for sbsBitMap.
            line->SetStyle(quint8(SgnIdx));
            DrawLineCell(DC, *line, r);
            break;
        }
        case sbsUsrFill:
            if (const TYClass_NamedGraphicSign* entry = active->SignPalette()->EntryAt(SgnIdx))
                DrawUserFillCell(DC, *entry->GraphicSign(), r);
            break;
        case sbsUsrLine:
            if (const TYClass_NamedLine* entry = active->LinePalette()->EntryAt(SgnIdx))
                DrawLineCell(DC, *entry->Line(), r);
            break;
        case sbsUsrFont:
            if (const TYClass_NamedFont* entry = active->FontPalette()->EntryAt(SgnIdx))
                DrawFontCell(DC, entry->GetUserClassName(), *entry->Font(), r);
            break;
        case sbsUsrSymb:
            if (const TYClass_NamedSymbol* entry = active->SymbolPalette()->EntryAt(SgnIdx))
                DrawSymbolCell(DC, *entry->Symbol(), r);
            break;
        case sbsUsrColor: DrawColorRect(DC, r, active->ColorPalette()->GetColor(SgnIdx)); break;
        default: break;
        }
    } catch (const std::exception& e) {
        // A cell keeps what was drawn: a picker must never fail on one entry.
        qDebug().noquote()
            << QStringLiteral("A palette cell was not drawn: %1").arg(QString::fromUtf8(e.what()));
    }
}

// ---- Process-wide state --------------------------------------------------------------------------

TGRF_UserPalettesREG* UserPalettesReg()
{
    return GUserPalettes.get();
}

TYClass_UserPalette* ActiveUserPalette()
{
    return GActivePalette;
}

// Takes no ownership and does not check that the palette belongs to the registry.
void SetActiveUserPalette(TYClass_UserPalette* Palette)
{
    GActivePalette = Palette;
}

TSignStyle SelectedPaletteStyle()
{
    return GSelectedStyle;
}

void SetSelectedPaletteStyle(TSignStyle Style)
{
    GSelectedStyle = Style;
}

qint32 SelectedPaletteIndex()
{
    return GSelectedIndex;
}

void SetSelectedPaletteIndex(qint32 Index)
{
    GSelectedIndex = Index;
}

void LoadUserPalettes()
{
    const QString folder = RegReadString(PalKey(), PalSection(), QStringLiteral("Directory"), QString());
    const QString active = RegReadString(PalKey(), PalSection(), QStringLiteral("Active"), QString());
    // The old registry goes before the new one is made, so pointers to its palettes end here. The
    // new one is in place before it loads, and UserPalettesReg() is therefore valid during the
    // load.
    FreeUserPalettes();
    GUserPalettes = std::make_unique<TGRF_UserPalettesREG>();
    GUserPalettes->LoadPalettes(folder, active);
}

void FreeUserPalettes()
{
    // Cleared first, so the pointer does not outlast the palettes freed on the next line.
    GActivePalette = nullptr;
    GUserPalettes.reset();
}

// A registry or palette that is not loaded counts as 0 entries, which is how DrawCell and the
// pickers are kept from asking it for one.
int SignStyleEntryCount(TSignStyle Style, const QString& SignTable, const QString& SymbTable,
                        const QString& ColTable)
{
    const TSGN_SgnReg* signs = QuarvoSgnReg();
    const TYClass_UserPalette* active = ActiveUserPalette();
    switch (Style) {
    case sbsBitMap: return QuarvoBrushStylePalette() ? QuarvoBrushStylePalette()->Count() : 0;
    case sbsLine: return QuarvoPenStylePalette() ? QuarvoPenStylePalette()->Count() : 0;
    case sbsVector: return signs ? signs->GetSignCount(SignTable) : 0;
    case sbsSymbol: return QuarvoSymReg() ? QuarvoSymReg()->GetSymbolCount(SymbTable) : 0;
    case sbsColor:
        // The same choice of source as in DrawCell: the sign registry if there is one, else the
        // standard palette. Both places must change together, or the indexes offered would not
        // match the colours drawn.
        if (signs) return signs->GetColorCount(ColTable);
        return QuarvoColorPalette() ? QuarvoColorPalette()->Count() : 0;
    case sbsUniqueColor: return signs ? signs->GetUniqueColorCount(ColTable) : 0;
    case sbsUsrFill:
    case sbsUsrLine:
    case sbsUsrFont:
    case sbsUsrSymb:
    case sbsUsrColor: return active ? active->PaletteCount(Style) : 0;
    default: return 0;
    }
}
