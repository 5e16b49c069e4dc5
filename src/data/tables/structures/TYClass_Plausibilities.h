// The plausibility rules of a table structure (its child 3) and of other
// owners: a condition over a record's fields, the message shown when the rule
// fires, the kind of reaction and whether the rule is switched on. The table
// structure only creates, stores, exports, shows and empties them; the macro
// parser of the object types evaluates them and writes the run-time results.
#pragma once

#include "core/TY_Quarvo.h"

#include <QStringList>

// What a rule does when it fires.
enum TPlausiType : quint8 { pt_Error = 0, pt_Message = 1, pt_RecordReadOnly = 2 };
// Whether the condition describes plausible data (the rule fires when it is
// not met) or implausible data (the rule fires when it is met).
enum TPlausiMode : quint8 { pm_Plausible = 0, pm_UnPlausible = 1 };
enum TPlausiState : quint8 { pstate_notCalculated, pstate_Calculated, pstate_CalcException };

// The key class under which the frame of a report's rule is registered;
// never made.
class TQuarvoCustomIniFile;

class TYFrame_PlausibilityReport : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_PlausibilityReport, TY_Quarvo)
};

// The class IDs of the owners that change what a rule is: a tabular report
// and a measurement data type (classes of later libraries).
inline constexpr quint16 kReportClassID = 249;
inline constexpr quint16 kMeasurementDataTypeClassID = 578;

// Name: Under a table structure a field name in square brackets in the name is
//   the field the editor focuses.
#define TYClass_Plausibility_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, Formula, SetFormula, "Formula")                                   \
    X(VALUE, 3, TY_PropertyString, String, MessageMacro, SetMessageMacro, "MessageMacro")                    \
    X(ENUM, 5, TY_PropertyByte, TPlausiType, PlausiType, SetPlausiType, "PlausiType")                        \
    X(ENUM, 6, TY_PropertyByte, TPlausiMode, PlausiMode, SetPlausiMode, "PlausiMode")                        \
    X(VALUE, 9, TY_PropertyByte, Boolean, PlausiEnabled, SetPlausiEnabled, "PlausiEnabled")

class TYClass_Plausibility : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Plausibility, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Plausibility)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return Name(); }
    // An empty name (7042), a name another rule of the list has, ignoring case
    // (1644), or an empty condition (6065).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    // A report above (class ID 249) / a measurement data type above (578).
    bool IsReportPlausibility() const { return HasAsParent(kReportClassID); }
    bool IsDataType() const { return HasAsParent(kMeasurementDataTypeClassID); }
    // A report's rule has the report rule frame.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // System editing is on, and the nearest measurement data type above, when
    // there is one, grants frame editing.
    bool FRAME_CanEdit() const;

    // ---- Run time: written by the evaluation ----
    TPlausiState PlausiState = pstate_notCalculated;
    bool IsPlausible = false;
    qint32 DestFieldIndex = -1;
    // MessageMacro with the record's macros resolved; the stored text stays.
    QString PlausiMessage;
};

#define TYClass_Plausibilities_ITEMS(X) X(COLLECTION, TYClass_Plausibility, "")

class TYClass_Plausibilities : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Plausibilities, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Plausibilities)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_Plausibility* Plausibility(int Index) const;
    // Some rule is switched on.
    bool HasActivePlausi() const;
    // A rule switched on of type pt_Error or pt_Message / of type pt_RecordReadOnly.
    bool HasValidationConditions() const;
    bool HasReadOnlyConditions() const;
    // Adds the macro variables of every rule's condition and message, each
    // once (ignoring case, the first spelling kept): field names, with a row
    // reference in parentheses where one is written ("FE(-1)"), and
    // data-type macros; system macros ("%NOW") are none.
    void CalcAllMacroVariables(QStringList& List) const;
    // The rules as the text file section "[PLAUSIBILITIES]": "Count", then per
    // rule n from 1 "Name<n>", "Formula<n>", "Message<n>", "Type<n>",
    // "Mode<n>" and "Enabled<n>"; a line break in a text is written "\n"
    // (read back as CR LF) and a backslash "\\". Export replaces the section
    // in the file (1709 when it cannot be written). Import replaces the rules
    // with the file's, or raises 5811 (1044 for a file that cannot be read)
    // and changes no rule when the section is missing or damaged.
    void ExportPlausis(const QString& AFileName) const;
    void ImportPlausis(const QString& AFileName);
    // The same from ini lines already read (the file, or a text in memory).
    void ImportPlausis(const TQuarvoCustomIniFile& Ini);
};

// The escapes of the rules file for one text and back.
QString PlausiFileEscape(const QString& Text);
QString PlausiFileUnescape(const QString& Text);
