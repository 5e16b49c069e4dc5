// The rules of the measurement definition frames that need no widget: the
// option bits a data type and a parameter offer with their enabling rules,
// the number of a new parameter, where dragged groups and parameters land,
// the shortcut choice, the display format of a number field, the short-name
// checks and the descriptor of a choice entry. The frames only show what
// these decide.
#pragma once

#include "foundation/helpers/Quarvo_FieldType.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

// ---- Options of a data type ------------------------------------------------------

// The groups of the data type's option tree, in the order shown.
enum TDataTypeOptionGroup : quint8 { dtog_IDFields, dtog_TableStructure, dtog_Database, dtog_Analysis };

// When an option node may be ticked.
enum TDataTypeOptionEnable : quint8 {
    dtoe_Always,
    dtoe_WhileWithDateTime,  // only while bit 5 (without date/time) is clear
    dtoe_WhileWithTime,      // only while bits 5 and 10 are clear
    dtoe_Never,              // shown only
};

struct TDataTypeOptionDef {
    int Bit;
    quint32 Caption;
    // A second text joined with "/" (0: none).
    quint32 Caption2;
    TDataTypeOptionGroup Group;
    TDataTypeOptionEnable Enable;
    // Shown only with the laboratory functions switched on.
    bool LaboratoryOnly;
};

struct TDataTypeOptionGroupDef {
    TDataTypeOptionGroup Group;
    quint32 Caption;
    int Image;
};

// The fourteen options in the order of the tree, group by group.
std::span<const TDataTypeOptionDef> DataTypeOptionDefs();
std::span<const TDataTypeOptionGroupDef> DataTypeOptionGroups();
// The caption of an option (the German fixed text of bit 12 when the
// resource has none).
QString DataTypeOptionCaption(const TDataTypeOptionDef& Def);
bool DataTypeOptionEnabled(const TDataTypeOptionDef& Def, quint32 Options);
bool DataTypeOptionShown(const TDataTypeOptionDef& Def, bool LaborSolution);

// ---- Options of a parameter ------------------------------------------------------

// The field types an option is offered for, as bits of TQuarvoFieldType.
using TFieldTypeSet = quint32;
constexpr TFieldTypeSet FieldTypeBit(TQuarvoFieldType Type)
{
    return TFieldTypeSet(1) << Type;
}
inline constexpr TFieldTypeSet AllFieldTypes = 0xFFFFFFFFu;

struct TFieldOptionDef {
    int Bit;
    quint32 Caption;
    TFieldTypeSet OfferedFor;
};

// The eleven options of the parameter's option list, in its order; the
// negative values (bit 12) have a check box of their own.
std::span<const TFieldOptionDef> FieldOptionDefs();
QList<const TFieldOptionDef*> FieldOptionsFor(TQuarvoFieldType Type);
// The options the help picture shows: those of a Double field but "edit
// once" and the event fields.
QList<const TFieldOptionDef*> FieldOptionsHelpPicture();

// ---- Parameter numbers -----------------------------------------------------------

// The number of a new parameter from the highest of all data types of the
// description: one above it, and 50001 when that is below 50000.
quint32 NewParamID(quint32 HighestParamID);

// ---- Dropping groups and parameters ----------------------------------------------

// The group order after dropping Dragged (descriptors, in the order of the
// selection) on Target: each dragged group lands directly behind the target,
// in the dragged order. Dragged groups not in the order are skipped; a
// target that is not found changes nothing.
QStringList PlanGroupDrop(QStringList Order, const QStringList& Dragged, const QString& Target);

// One parameter by its group's position and field name.
struct TParamRef {
    int Group;
    QString Name;
};
// The parameters of every group after dropping Dragged on Target: the dragged
// ones leave their groups and follow the target directly in the dragged
// order, whichever groups they came from. The target itself is never moved;
// names are compared ignoring case.
QList<QStringList> PlanParamDrop(QList<QStringList> Groups, const QList<TParamRef>& Dragged,
                                 const TParamRef& Target);

// ---- Shortcut of a data type -----------------------------------------------------

// The entries of the modifier list: empty, "CTRL+SHIFT", "ALT+SHIFT".
enum TShortCutChoice : int { scc_None = 0, scc_CtrlShift = 1, scc_AltShift = 2 };
struct TShortCutFlags {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool operator==(const TShortCutFlags&) const = default;
};
QStringList ShortCutChoiceTexts();
TShortCutFlags ShortCutFlagsOf(TShortCutChoice Choice);
// Ctrl wins over Alt, as the list shows it.
TShortCutChoice ShortCutChoiceOf(bool Ctrl, bool Alt);

// ---- Formats and texts -------------------------------------------------------------

// The display format of a number field: the total width (places before the
// point + decimals + 1), ".", the decimals; places 4 and decimals 2 give "7.2".
QString FieldFmtText(int Places, int Decimals);

// The text between the last "[" and the "]" after it, trimmed; empty when
// the entry has no such brackets (" <not selected>" stores nothing).
QString ExtractBracketDescriptor(const QString& Text);
// The registered dictionaries as the choice lists show them ("name
// [descriptor]"); empty without a registration.
QStringList RegisteredDictionaryEntries();

// ---- Short names -----------------------------------------------------------------

// The result of a check: Message 0 when the text passes, else the message
// with its arguments.
struct TShortNameCheck {
    quint32 Message = 0;
    QString Argument;
    int Number = 0;
    bool Valid() const { return Message == 0; }
    QString Text() const;
};

// Exactly three of "A"-"Z" and "0"-"9": the short name of a data type or a
// parameter group.
bool IsThreeCharShortName(const QString& Text);

// A group's short name in the add dialog: exactly three characters (1899
// "Short name", 3), only "A"-"Z" and "0"-"9" (8709), no sibling with it
// (8612 with the name). Siblings are the other groups' descriptors.
TShortNameCheck CheckGroupShortName(const QString& Text, const QStringList& SiblingDescriptors);

// ---- Configuration -------------------------------------------------------------

// Laboratory mode: the special function "LaborSolution" of the
// configuration (off without one). The reader can be replaced (tests); the
// previous one is returned, null puts the configuration's back.
using TLaborSolutionReader = bool (*)();
bool MeasurementDefsLaborSolution();
TLaborSolutionReader SetMeasurementDefsLaborSolution(TLaborSolutionReader Reader);

// ---- Names of a parameter ------------------------------------------------------

class TYClass_FieldDef;

// The state image of a check: none, valid (364), warning or error (420, 93).
enum TNameCheckState : int { ncs_None = -1, ncs_Valid = 0, ncs_Warning = 1, ncs_Error = 2 };
struct TNameCheck {
    TNameCheckState State = ncs_None;
    QString Message;
    int Image() const;
};

// A parameter's short name as typed, checked against its data type without
// writing anything: the field itself is left out by identity. Not a field
// name (the whole text must match) 8616; another parameter of the data type
// has it 7046 (the data type's name); a reserved name a warning 5148; else valid.
TNameCheck CheckParameterShortName(const TYClass_FieldDef& Field, const QString& Candidate);
// The display name of the field's data type when another of its parameters
// has the name (ignoring case), else empty.
QString ParameterNameTakenIn(const TYClass_FieldDef& Field, const QString& Name);
// Empty 7042; another parameter of the data type has it 8666; else valid.
TNameCheck CheckParameterLongName(const TYClass_FieldDef& Field, const QString& Candidate);
