// The converter of the older program generation's graphic documents,
// layouts, layout lists and user palettes (the legacy trees of
// core/legacy/YL_Graphics.h) into the current model: the document with its
// layers, page, elements, groups and single-object frames, the log columns'
// settings, the layout list with its pictures, groups and reports, and the
// user palette. The conversion is one-way and in memory: the loaders never
// write the file they read.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>
#include <functional>

class TSObject;
class TQuarvoStream;
class TYL_Coll;
class TYL_LayoutList;
class TPALO_UserPals;
class TPJO_BasicPrjParam;
class TYLO_EBasis;
class TYLO_ESized;
class TYLO_Schnitt;
class TYLO_Plan;
class TYLO_SScenen;
class TYLO_PScenen;
struct T3SDSign;
struct TYLBT_BaseLineParam;
struct TYLBT_BaseFillParam;
struct TYLBT_RasterFillParam;
struct TYLBT_SymbolParam;
struct TYLBT_Font;
struct TYLBT_TextParam;
struct TYLBT_PictParam;
struct TYLPG_VarPictParam;
struct TYLPG_ScaleP;
struct TYLPG_EAusbauDP;
struct TYLPG_EProbenDP;
struct TYLPG_EMSkalaDP;
struct TYLPG_EGrundwDP;
struct TYLPG_ESonderDP;
struct TYLPG_ESondiDP;
struct TYLPG_EDinColDP;
class TYClass_Graphic;
class TYClass_LayoutList;
class TYClass_UserPalette;
class TYClass_Line;
class TYClass_Font;
class TYClass_GraphicSign;
class TYClass_SignOutLine;
class TYClass_GraphicSymbol;
class TYClass_TextOut;
class TYClass_Picture;
class TYClass_ScaleParams;
class TYClass_ProjectParams;
class TYClass_GraphicElementar;
class TYClass_Well;
class TYClass_Samples;
class TYClass_DepthScale;
class TYClass_GWater;
class TYClass_SymbolLog;
class TYClass_DataSeq;
class TYClass_Log;
class TYClass_Section;
class TYClass_SitePlan;
class TYClass_SectionScenes;
class TYClass_SitePlanScenes;

// ---- Documents, layout lists, palettes ----------------------------------------------------------

// Fills Target (its layers, page and elements replaced) from the old graphic.
// Notes of what could not be converted go to Target's exception stack. The
// answer tells whether Target got chart elements (the document loader tells
// the user of them).
bool ConvertLegacyGraphic(const TYL_Coll& Legacy, TYClass_Graphic& Target);
// Appends a layout per old layout and the pictures, groups and reports.
void ConvertLegacyLayoutList(const TYL_LayoutList& Legacy, TYClass_LayoutList& Target);
// Replaces the four palettes by the first old palette of each kind.
void ConvertLegacyUserPalette(const TPALO_UserPals& Legacy, TYClass_UserPalette& Target);

// ---- Shared record conversions -------------------------------------------------------------------

void ConvertLegacyLine(const TYLBT_BaseLineParam& Legacy, TYClass_Line& Target);
// The font size is the point size of the 96-dpi logical height, halves away
// from zero; an angle outside 0 to 3599 tenths of a degree becomes 0.
void ConvertLegacyFont(const TYLBT_Font& Legacy, quint32 Color, TYClass_Font& Target);
// At most four main signs are taken (the record holds four).
void ConvertLegacySigns(const T3SDSign& Legacy, TYClass_GraphicSign& Target);
void ConvertLegacyFill(const TYLBT_BaseFillParam& Legacy, TYClass_GraphicSign& Target);
void ConvertLegacyFillOutLine(const TYLBT_BaseFillParam& Legacy, TYClass_SignOutLine& Target);
void ConvertLegacyRasterFill(const TYLBT_RasterFillParam& Legacy, TYClass_SignOutLine& Target);
void ConvertLegacySymbol(const TYLBT_SymbolParam& Legacy, TYClass_GraphicSymbol& Target);
void ConvertLegacyText(const TYLBT_TextParam& Legacy, TYClass_TextOut& Target);
// An embedded old graphic is converted into a graphic of its own whose
// stream becomes the picture data.
void ConvertLegacyPicture(const TYLBT_PictParam& Legacy, TYClass_Picture& Target);
void ConvertLegacyVarPicture(const TYLBT_PictParam& Legacy, const TYLPG_VarPictParam& Var,
                             TYClass_Picture& Target);
void ConvertLegacyScaleParams(const TYLPG_ScaleP& Legacy, TYClass_ScaleParams& Target);
void ConvertLegacyProjectParams(const TPJO_BasicPrjParam& Legacy, TYClass_ProjectParams& Target);

// ---- Log column settings -------------------------------------------------------------------------

// The layer log column: data source and layer query, graphic, table and
// texts; a text font with an angle aligns by 6.
void ConvertLegacyLogColumn(const TYLPG_EDinColDP& Legacy, TYClass_Log& Target);
void ConvertLegacyWell(const TYLPG_EAusbauDP& Legacy, TYClass_Well& Target);
void ConvertLegacySamples(const TYLPG_EProbenDP& Legacy, TYClass_Samples& Target);
void ConvertLegacyDepthScale(const TYLPG_EMSkalaDP& Legacy, TYClass_DepthScale& Target);
void ConvertLegacyGroundwater(const TYLPG_EGrundwDP& Legacy, TYClass_GWater& Target);
void ConvertLegacySymbolLog(const TYLPG_ESonderDP& Legacy, TYClass_SymbolLog& Target);
// A sounding becomes a data sequence of exactly one series; kind 4 (and any
// other but 1 to 3) draws symbols, and its value table is never drawn.
void ConvertLegacySounding(const TYLPG_ESondiDP& Legacy, TYClass_DataSeq& Target);

// ---- Cross section --------------------------------------------------------------------------------

// The master cross section of an old document: its locations (with the
// scenes each is shown in), projects, parameters, line and scenes. Scenes of
// kinds without a counterpart are skipped; each scene's element takes the
// column record of its kind. A document whose master section the section
// library does not provide goes to the registered converter instead.
void ConvertLegacySection(const TYLO_Schnitt& Legacy, TYClass_Section& Target);

// The master site plan of an old document: its locations (easting largest
// first), projects, parameters and scenes (kind 34 becomes 24); frame, text,
// line and symbol scenes take their records.
void ConvertLegacySitePlan(const TYLO_Plan& Legacy, TYClass_SitePlan& Target);

// The scenes of an old section or site plan, or of an old scene file of its
// own (".YSZ", ".YPZ"), in place of Target's.
void ConvertLegacySectionScenes(const TYLO_SScenen& Legacy, TYClass_SectionScenes& Target);
void ConvertLegacySitePlanScenes(const TYLO_PScenen& Legacy, TYClass_SitePlanScenes& Target);

// ---- Registration points -------------------------------------------------------------------------

// The conversion of one old element kind whose target classes come with a
// later library (charts, report tables): it creates the element in
// ElementList and fills it, or answers none. A kind without one is left out
// with the note of LegacyElementLeftOutNote in the document's exception
// stack.
using TLegacyElementConverter =
    std::function<TYClass_GraphicElementar*(const TYLO_EBasis& Legacy, TY_Quarvo& ElementList)>;
void RegisterLegacyElementConverter(quint8 Ident, TLegacyElementConverter Converter);
// Places a registered kind's new element as the old one: its position (with
// the offset of its group), size, layer and style.
void PlaceLegacyElement(const TYLO_ESized& Legacy, TYClass_GraphicElementar& Element);
// The master cross section and site plan of an old graphic, filled by the
// library of their classes.
using TLegacySectionConverter = std::function<void(const TYLO_Schnitt& Legacy, TYClass_Graphic& Target)>;
using TLegacySitePlanConverter = std::function<void(const TYLO_Plan& Legacy, TYClass_Graphic& Target)>;
void RegisterLegacySectionConverter(TLegacySectionConverter Converter);
void RegisterLegacySitePlanConverter(TLegacySitePlanConverter Converter);
// "A <kind> element of the older format could not be converted and was left out."
QString LegacyElementLeftOutNote(const QString& Kind);

// Installs the converter into the loaders of graphic documents, layout lists,
// scene files and user palettes (which tell an old file by its version byte),
// for the life of the program.
void InstallQuarvoLegacyGraphicConverters();
