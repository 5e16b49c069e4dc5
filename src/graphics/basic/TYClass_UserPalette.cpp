/*
 * Keeps named graphic signs, lines, fonts, symbols and colors in one user palette and reads and
 * saves it as a file. An entry wraps one style object, and the palettes defined here make sure
 * after creation or loading that they have at least one entry. TYClass_UserPalette answers by
 * TSignStyle for the counts and names, and hands out the style at a selected index that all its
 * palettes share. Loading chooses the reader by the stream version; the oldest files need a
 * converter set beforehand. Afterwards the sign and symbol libraries used by the entries are
 * loaded.
 */
#include "graphics/basic/TYClass_UserPalette.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TQuarvoStoredVersions.h"
#include "core/TY_Resources.h"
#include "graphics/basic/TGRF_UserPalettesREG.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"

QUARVO_CLASS_IMPL(TYClass_NamedGraphicSign)
QUARVO_ITEMS_IMPL(TYClass_NamedGraphicSign)
QUARVO_CLASS_IMPL(TYClass_NamedLine)
QUARVO_ITEMS_IMPL(TYClass_NamedLine)
QUARVO_CLASS_IMPL(TYClass_NamedFont)
QUARVO_ITEMS_IMPL(TYClass_NamedFont)
QUARVO_CLASS_IMPL(TYClass_NamedSymbol)
QUARVO_ITEMS_IMPL(TYClass_NamedSymbol)
QUARVO_CLASS_IMPL(TYClass_GraphicSignPalette)
QUARVO_ITEMS_IMPL(TYClass_GraphicSignPalette)
QUARVO_CLASS_IMPL(TYClass_LinePalette)
QUARVO_ITEMS_IMPL(TYClass_LinePalette)
QUARVO_CLASS_IMPL(TYClass_FontPalette)
QUARVO_ITEMS_IMPL(TYClass_FontPalette)
QUARVO_CLASS_IMPL(TYClass_SymbolPalette)
QUARVO_ITEMS_IMPL(TYClass_SymbolPalette)
QUARVO_CLASS_IMPL(TYClass_UserPalette)
QUARVO_ITEMS_IMPL(TYClass_UserPalette)

namespace {

// The help class of the palettes, their entries and the entries' styles.
constexpr qint32 kPaletteHelpClass = 3231;
constexpr qint16 kUserPaletteOldStreamID = 1616;

// The static inside the function is made on first use, so a converter can be set even during the
// static initialisation of another source file. The reference lets the setter replace it; until
// then it is empty.
TUserPaletteLegacyConverter& LegacyConverter()
{
    static TUserPaletteLegacyConverter converter;
    return converter;
}

// The entries' setters store the replacement as the name, whereas TYClass_UserPalette only shows
// it and leaves its PaletteName empty.
QString NameOrUntitled(const QString& AName)
{
    return AName.isEmpty() ? GetResString(1042) : AName;
}

// Every entry and its style object carry the palettes' help class.
void MarkEntry(TY_Quarvo& Entry, TY_Quarvo* Style)
{
    Entry.SetHelpClassID(kPaletteHelpClass);
    if (Style) Style->SetHelpClassID(kPaletteHelpClass);
}

// Entry cannot be deduced from the argument, so callers name it; it must be a class with
// SetEntryName.
template <class Entry>
Entry* AddUntitled(TY_Quarvo& Palette)
{
    auto* entry = Palette.AddClassToCollection<Entry>();
    entry->SetEntryName(GetResString(1042));
    return entry;
}

void CollectionInfo(TCollectionOptions& Options, const TY_ClassInfo& EntryClass)
{
    // Only the address is kept, so EntryClass must outlive the options; the callers pass the
    // static QClass of the entry class.
    Options.CollectionClass = &EntryClass;
    Options.CollectionFrameOption = tcfb_allbuttons;
    Options.PropsMsg = 0;
    Options.HintRes = 3256;
    // The same lower limit that the CheckMinOne methods keep after loading.
    Options.MinItemCount = 1;
}

// Needs only Count and EntryAt, so palettes with different entry types can share it. No entry is
// skipped, not even one without a name, so a position in the list is also the index of the entry.
template <class Palette>
QStringList EntryNames(const Palette& P)
{
    QStringList names;
    for (int i = 0; i < P.Count(); ++i)
        names << P.EntryAt(i)->GetUserClassName();
    return names;
}

}  // namespace

// ---- Named entries -------------------------------------------------------------------------------

void TYClass_NamedGraphicSign::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    // The sign child exists only after InitItems, so the marking has to come last.
    MarkEntry(*this, GraphicSign());
}

QString TYClass_NamedGraphicSign::GetUserClassName() const
{
    // The fallback is for an entry whose name was never set; SetUserClassName already puts the
    // text of resource 1042 in place of an empty name.
    return GetTextOrResource(EntryName(), 1561);
}

void TYClass_NamedGraphicSign::SetUserClassName(const QString& AName)
{
    SetEntryName(NameOrUntitled(AName));
}

void TYClass_NamedGraphicSign::TreeViewUI_CreateChildNodes()
{
    // The sign gets no node of its own: its definitions and colors hang directly below the entry.
    // This relies on the child made in InitProperties.
    TYClass_GraphicSign* sign = GraphicSign();
    TreeViewUI_AddChildNode(sign->SignDefs(), this);
    TreeViewUI_AddChildNode(sign->Colors(), this);
}

void TYClass_NamedLine::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    MarkEntry(*this, Line());
}

QString TYClass_NamedLine::GetUserClassName() const
{
    return GetTextOrResource(EntryName(), 1025);
}

void TYClass_NamedLine::SetUserClassName(const QString& AName)
{
    SetEntryName(NameOrUntitled(AName));
}

void TYClass_NamedFont::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    MarkEntry(*this, Font());
}

QString TYClass_NamedFont::GetUserClassName() const
{
    return GetTextOrResource(EntryName(), 1022);
}

void TYClass_NamedFont::SetUserClassName(const QString& AName)
{
    SetEntryName(NameOrUntitled(AName));
}

void TYClass_NamedSymbol::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    MarkEntry(*this, Symbol());
}

void TYClass_NamedSymbol::SetUserClassName(const QString& AName)
{
    SetEntryName(NameOrUntitled(AName));
}

void TYClass_NamedSymbol::TreeViewUI_CreateChildNodes()
{
    // As with the signs, the symbol level is left out, and its definitions and outline become
    // direct children of the entry's node.
    TYClass_GraphicSymbol* symbol = Symbol();
    TreeViewUI_AddChildNode(symbol->SymbolDefs(), this);
    TreeViewUI_AddChildNode(symbol->SignOutLine(), this);
}

// ---- Palettes ------------------------------------------------------------------------------------

void TYClass_GraphicSignPalette::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(kPaletteHelpClass);
}

void TYClass_GraphicSignPalette::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The check comes before the numbering, so that an entry added here gets its sort id too.
    CheckMinOneSign();
    SetSortIDsByOrder();
}

QString TYClass_GraphicSignPalette::GetUserClassName() const
{
    return GetResString(1172);
}

void TYClass_GraphicSignPalette::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Runs after the inherited call so that the palette's own settings win.
    CollectionInfo(CollectionOptions, TYClass_NamedGraphicSign::QClass);
}

void TYClass_GraphicSignPalette::CheckMinOneSign()
{
    // Only an empty palette is changed, so calling this again adds nothing.
    if (Count() == 0) AddUntitled<TYClass_NamedGraphicSign>(*this);
}

void TYClass_LinePalette::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(kPaletteHelpClass);
}

void TYClass_LinePalette::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The check waits until stored lines are in; made any earlier, the untitled line would stand
    // beside them.
    CheckMinOneLine();
    SetSortIDsByOrder();
}

QString TYClass_LinePalette::GetUserClassName() const
{
    return GetResString(1164);
}

void TYClass_LinePalette::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionInfo(CollectionOptions, TYClass_NamedLine::QClass);
}

void TYClass_LinePalette::CheckMinOneLine()
{
    if (Count() == 0) AddUntitled<TYClass_NamedLine>(*this);
}

void TYClass_FontPalette::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(kPaletteHelpClass);
}

void TYClass_FontPalette::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    CheckMinOneFont();
    SetSortIDsByOrder();
}

QString TYClass_FontPalette::GetUserClassName() const
{
    return GetResString(3261);
}

void TYClass_FontPalette::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionInfo(CollectionOptions, TYClass_NamedFont::QClass);
}

void TYClass_FontPalette::CheckMinOneFont()
{
    // The new entry has the text of resource 1042 as its name, so it shows that and not 1022, the
    // fallback for a font without a name.
    if (Count() == 0) AddUntitled<TYClass_NamedFont>(*this);
}

void TYClass_SymbolPalette::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(kPaletteHelpClass);
}

void TYClass_SymbolPalette::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    CheckMinOneSymbol();
    SetSortIDsByOrder();
}

QString TYClass_SymbolPalette::GetUserClassName() const
{
    return GetResString(2557);
}

void TYClass_SymbolPalette::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionInfo(CollectionOptions, TYClass_NamedSymbol::QClass);
}

void TYClass_SymbolPalette::CheckMinOneSymbol()
{
    // Only the name is set here; the symbol stays as the entry's InitProperties leaves it.
    if (Count() == 0) AddUntitled<TYClass_NamedSymbol>(*this);
}

// ---- The user palette ----------------------------------------------------------------------------

void TYClass_UserPalette::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Items 7 to 9 are the switches that SelectedGraphicSignToSign and its like consult. They
    // start as true only when newly made, so a switch turned off earlier is not turned on again.
    if (created.Created(7)) SetAssignBackColor(true);
    if (created.Created(8)) SetAssignSignColor(true);
    if (created.Created(9)) SetAssignSymbolOutLine(true);
    SetHelpClassID(kPaletteHelpClass);
    // The sign, line, font and symbol palettes set the help class in their own InitProperties; the
    // color palette gets it from here.
    ColorPalette()->SetHelpClassID(kPaletteHelpClass);
}

QString TYClass_UserPalette::GetUserClassName() const
{
    return NameOrUntitled(PaletteName());
}

void TYClass_UserPalette::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = kUserPaletteOldStreamID;
    // Loading checks the stream against this mark, so with another one the palette files already
    // saved would no longer match.
    Idf = QuarvoStmIdf(u"Quarvo-USRPAL");
}

void TYClass_UserPalette::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    // CheckStream moves the stream while it finds the version. Both readers below start from the
    // beginning of the palette, so the position is noted here and put back.
    const qint64 start = S.Position();
    const quint16 version = S.CheckStream(idf);
    S.SetPosition(start);
    // Only the low byte counts: 0x0301 gives 1 and goes to the converter, 0x0302 gives 2 and goes
    // to the item reader.
    if ((version & 0xFF) <= 1) {
        const TUserPaletteLegacyConverter& convert = LegacyConverter();
        // Without a converter the load ends in an error before any item has been read.
        if (!convert)
            throw EQuarvoError::CreateStr(
                QStringLiteral("An old palette file needs the converter of the graphic documents."));
        convert(S, *this);
    } else {
        // Version 2 wrote the current items with single-byte texts.
        LoadQuarvoStoredVersions(S, idf, {{.UpToHi = 2, .Read = qsr_OwnItems, .Encoding = sse_SystemAnsi}},
                                 {.LoadOwnItems = [&] { inherited::LoadQuarvoClassFromStream(S); }});
    }
    // Needed after either reader, and only once the entries are there, because the library names
    // come from them.
    CheckLoadSgnSymTabs();
}

int TYClass_UserPalette::PaletteCount(TSignStyle ASgnStyle) const
{
    switch (ASgnStyle) {
    case sbsUsrFill: return SignPalette()->Count();
    case sbsUsrLine: return LinePalette()->Count();
    case sbsUsrFont: return FontPalette()->Count();
    case sbsUsrSymb: return SymbolPalette()->Count();
    case sbsUsrColor: return ColorPalette()->Count();
    // Any other style counts as an empty palette, in line with the empty list from
    // GetPaletteEntryNames.
    default: return 0;
    }
}

void TYClass_UserPalette::GetPaletteEntryNames(TSignStyle ASgnStyle, QStringList& List) const
{
    // Cleared first, so that a style without a palette gives an empty list and not the caller's
    // old contents.
    List.clear();
    switch (ASgnStyle) {
    case sbsUsrFill: List = EntryNames(*SignPalette()); break;
    case sbsUsrLine: List = EntryNames(*LinePalette()); break;
    case sbsUsrFont: List = EntryNames(*FontPalette()); break;
    case sbsUsrSymb: List = EntryNames(*SymbolPalette()); break;
    case sbsUsrColor: List = EntryNames(*ColorPalette()); break;
    default: break;
    }
}

QString TYClass_UserPalette::GetEntryNameByIdx(TSignStyle ASgnStyle, int Index) const
{
    QStringList names;
    GetPaletteEntryNames(ASgnStyle, names);
    // An index outside the list gives an empty string: with three entries, 2 is the last valid
    // index and both -1 and 3 give nothing. The whole list is built for each call, so a loop over
    // the names does better with GetPaletteEntryNames.
    return Index >= 0 && Index < names.size() ? names.at(Index) : QString();
}

int TYClass_UserPalette::GetEntryIndexByName(TSignStyle ASgnStyle, const QString& AName) const
{
    QStringList names;
    GetPaletteEntryNames(ASgnStyle, names);
    // The first match wins and case matters; -1 means no such name. Names need not be unique: with
    // two untitled entries at 0 and 4, the name of entry 4 leads back to 0.
    return int(names.indexOf(AName));
}

TYClass_GraphicSign* TYClass_UserPalette::SelectedGraphicSign() const
{
    // One index serves all palettes, so the result makes sense only while the selection is meant
    // for signs; an index of 2 would give the third line or font just as well. An index without an
    // entry gives null.
    const TYClass_NamedGraphicSign* entry = SignPalette()->EntryAt(SelectedPaletteIndex());
    return entry ? entry->GraphicSign() : nullptr;
}

TWinColor TYClass_UserPalette::SelectedColor() const
{
    const TYClass_NamedColor* entry = ColorPalette()->EntryAt(SelectedPaletteIndex());
    // White also stands for no selection, so a caller cannot tell this from an entry that is
    // white.
    return entry ? entry->Color() : kWinWhite;
}

TYClass_Line* TYClass_UserPalette::SelectedLine() const
{
    const TYClass_NamedLine* entry = LinePalette()->EntryAt(SelectedPaletteIndex());
    // The line is still the palette entry's own object, so changes made through the pointer change
    // the palette.
    return entry ? entry->Line() : nullptr;
}

TYClass_Font* TYClass_UserPalette::SelectedFont() const
{
    const TYClass_NamedFont* entry = FontPalette()->EntryAt(SelectedPaletteIndex());
    return entry ? entry->Font() : nullptr;
}

TYClass_GraphicSymbol* TYClass_UserPalette::SelectedSymbol() const
{
    const TYClass_NamedSymbol* entry = SymbolPalette()->EntryAt(SelectedPaletteIndex());
    return entry ? entry->Symbol() : nullptr;
}

// Copies the selected sign into DestSign and tells whether anything was assigned. The result is
// false when no sign is selected, or when a vector sign meets a symbol while both color switches
// are off.
bool TYClass_UserPalette::SelectedGraphicSignToSign(TYClass_GraphicSign& DestSign, TYL_OType ObjType) const
{
    const TYClass_GraphicSign* selected = SelectedGraphicSign();
    if (!selected) return false;
    bool assigned = false;
    // A symbol draws brush fills only.
    if (!(ObjType == YLOT_DrawSymbol && selected->HasVectorSign())) {
        DestSign.SignDefs()->AssignClass(selected->SignDefs());
        // The pen width goes with the sign definitions and does not depend on the color switches.
        DestSign.Colors()->SetPenWidth(selected->Colors()->PenWidth());
        assigned = true;
    }
    // Also reached when the sign itself was refused, so a symbol can still take the colors of a
    // vector sign. With both switches off, the destination keeps its colors and its user-defined
    // flag.
    if (AssignBackColor() || AssignSignColor()) {
        TYClass_SignColors* colors = DestSign.Colors();
        colors->SetUserDefined(true);
        if (AssignBackColor()) {
            colors->SetBackColor(selected->Colors()->BackColor());
            // Transparency belongs to the background, so it follows the back color's switch.
            colors->SetTransparent(selected->Colors()->Transparent());
        }
        if (AssignSignColor()) colors->SetSignColor(selected->Colors()->SignColor());
        assigned = true;
    }
    return assigned;
}

void TYClass_UserPalette::CheckLoadSgnSymTabs() const
{
    // Without a sign registry the signs are passed over, and the symbols below are still handled.
    // The method is const because it fills the registries and leaves the palette unchanged.
    if (TSGN_SgnReg* signs = QuarvoSgnReg())
        for (int i = 0; i < SignPalette()->Count(); ++i)
            signs->LoadSignLib(SignPalette()->EntryAt(i)->GraphicSign()->SignDefs()->SignTab(), true);
    if (TSGN_SymReg* symbols = QuarvoSymReg())
        for (int i = 0; i < SymbolPalette()->Count(); ++i)
            symbols->LoadSymbolLib(SymbolPalette()->EntryAt(i)->Symbol()->SymbolDefs()->SymbTab(), true);
}

void TYClass_UserPalette::SaveChanges()
{
    // PaletteFileName has to be set before the call, as no name is passed in or asked for here.
    SaveQuarvoClassToFile(PaletteFileName);
}

void SetUserPaletteLegacyConverter(TUserPaletteLegacyConverter Converter)
{
    // Replaces any converter set before, for all palettes of the process; an empty one takes it
    // away again. It must be in place before a palette of version 1 or lower is loaded.
    LegacyConverter() = std::move(Converter);
}

bool HasUserPaletteLegacyConverter()
{
    // Lets a caller find out beforehand whether an old palette file can be loaded, without running
    // into the error.
    return bool(LegacyConverter());
}
