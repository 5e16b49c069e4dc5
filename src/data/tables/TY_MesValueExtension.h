// The extensions of a measurement value: the qualifying character ("<" below
// the detection limit), method, laboratory, comment, dates, editing users,
// quality flag and the others, keyed by a fixed extension number. In memory
// they are a small ordered name=value list per record value; in the object
// stream a persistent object with one property per extension. The database
// layer reads and writes the extension columns by the fixed table below.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>
#include <QStringList>
#include <array>

enum TMesValueExtensionReadType : quint8 {
    mvert_float,
    mvert_integer,
    mvert_string,
    mvert_date,
    mvert_datetime,
};

struct TMesValueExtensionType {
    const char* MVExt_Type;  // the database column
    quint8 MVExt_Value;      // the extension number (1, 3 and 6 are not used)
    TMesValueExtensionReadType MVExt_Read;
};

// The 27 extensions in their fixed order.
extern const std::array<TMesValueExtensionType, 27> MesValueExtensionTypes;

// The in-memory form: one line per extension, "number=value", in the order
// in which the extensions were first set.
class TMEMClass_MesValueExtension {
public:
    // Appends "Index=Value" when no line has that number (also for an empty
    // value); otherwise sets the line's value, and an empty value removes it.
    void SetExtensionValue(int Index, const QString& Value);
    QString GetExtensionValue(int Index) const;
    // Trimmed and read as an integer; 0 when empty or no integer.
    qint32 GetExtensionValueInt(int Index) const;
    // 0 for an empty value; else the date of "DD.MM.YYYY" (0 when invalid).
    double GetExtensionValueDate(int Index) const;
    // 0 for an empty value; else the date-time of the time-stamp form.
    double GetExtensionValueDateTime(int Index) const;

    bool HasData() const;
    bool HasBelowChar() const { return MesChar() == QLatin1String("<"); }
    QString MesCondText() const;
    // One line per non-empty extension in the order of the table: column,
    // ": ", value; joined by CR LF.
    QString GetExtMesValText() const;
    quint32 HashCode() const;
    const QStringList& Lines() const { return FLines; }
    void Clear() { FLines.clear(); }
    bool operator==(const TMEMClass_MesValueExtension& other) const { return FLines == other.FLines; }

#define QUARVO_MVEXT_TEXT(Name, Number)                                                                      \
    QString Name() const                                                                                     \
    {                                                                                                        \
        return GetExtensionValue(Number);                                                                    \
    }                                                                                                        \
    void Set##Name(const QString& v)                                                                         \
    {                                                                                                        \
        SetExtensionValue(Number, v);                                                                        \
    }
#define QUARVO_MVEXT_INT(Name, Number)                                                                       \
    qint32 Name() const                                                                                      \
    {                                                                                                        \
        return GetExtensionValueInt(Number);                                                                 \
    }                                                                                                        \
    void Set##Name(qint32 v)                                                                                 \
    {                                                                                                        \
        SetExtensionValue(Number, QString::number(v));                                                       \
    }
#define QUARVO_MVEXT_DATE(Name, Number)                                                                      \
    double Name() const                                                                                      \
    {                                                                                                        \
        return GetExtensionValueDate(Number);                                                                \
    }                                                                                                        \
    void Set##Name(double v)                                                                                 \
    {                                                                                                        \
        SetExtensionValue(Number, DateText(v));                                                              \
    }
#define QUARVO_MVEXT_DATETIME(Name, Number)                                                                  \
    double Name() const                                                                                      \
    {                                                                                                        \
        return GetExtensionValueDateTime(Number);                                                            \
    }                                                                                                        \
    void Set##Name(double v)                                                                                 \
    {                                                                                                        \
        SetExtensionValue(Number, DateTimeText(v));                                                          \
    }

    QUARVO_MVEXT_TEXT(MesChar, 2)
    QUARVO_MVEXT_TEXT(MesSensib, 4)
    QUARVO_MVEXT_INT(MesMethod, 5)
    QUARVO_MVEXT_TEXT(MesComment, 7)
    QUARVO_MVEXT_TEXT(MesLaboratory, 8)
    QUARVO_MVEXT_TEXT(MesLabNr, 9)
    QUARVO_MVEXT_TEXT(MesEvidence, 10)
    QUARVO_MVEXT_TEXT(MesConfidence, 11)
    QUARVO_MVEXT_TEXT(MesMatrix, 12)
    QUARVO_MVEXT_TEXT(MesExtraction, 13)
    QUARVO_MVEXT_DATE(MesDate, 14)
    QUARVO_MVEXT_TEXT(MesTime, 15)
    QUARVO_MVEXT_TEXT(MesPlausibility, 16)
    QUARVO_MVEXT_TEXT(MesPreparation, 17)
    QUARVO_MVEXT_TEXT(MesResultRelation, 18)
    QUARVO_MVEXT_TEXT(MesInterpretation, 19)
    QUARVO_MVEXT_TEXT(MesCond, 20)
    QUARVO_MVEXT_TEXT(FieldLab, 21)
    QUARVO_MVEXT_DATE(MesMature, 22)
    QUARVO_MVEXT_DATETIME(CreateDate, 23)
    QUARVO_MVEXT_TEXT(CreateUser, 24)
    QUARVO_MVEXT_DATETIME(EditDate, 25)
    QUARVO_MVEXT_TEXT(EditUser, 26)
    QUARVO_MVEXT_INT(QualiFlag, 27)
    QUARVO_MVEXT_TEXT(QualiText, 28)
    QUARVO_MVEXT_DATETIME(QualiDate, 29)
    QUARVO_MVEXT_TEXT(QualiUser, 30)

#undef QUARVO_MVEXT_TEXT
#undef QUARVO_MVEXT_INT
#undef QUARVO_MVEXT_DATE
#undef QUARVO_MVEXT_DATETIME

    // The text forms of the dates: "DD.MM.YYYY" and the time stamp, empty for 0.
    static QString DateText(double v);
    static QString DateTimeText(double v);

private:
    int IndexOfLine(int Index) const;
    QStringList FLines;
};

// The persistent form (class ID 846): one property per extension, the
// extension number as ident, in the order of MesValueExtensionTypes; the
// value class is the extension's kind in both forms (dates as date-times).
#define TYClass_MesValueExtension_ITEMS(X)                                                                   \
    X(STORED, 2, TY_PropertyString, "")    /* MESCHAR */                                                     \
    X(STORED, 4, TY_PropertyString, "")    /* MESSENSIB */                                                   \
    X(STORED, 5, TY_PropertyInt32, "")     /* METHODID */                                                    \
    X(STORED, 7, TY_PropertyString, "")    /* MESCOMMENT */                                                  \
    X(STORED, 8, TY_PropertyString, "")    /* MESLABORAT */                                                  \
    X(STORED, 9, TY_PropertyString, "")    /* MESLABNR */                                                    \
    X(STORED, 10, TY_PropertyString, "")   /* MESEVIDENC */                                                  \
    X(STORED, 11, TY_PropertyString, "")   /* MESCONFIDE */                                                  \
    X(STORED, 12, TY_PropertyString, "")   /* MESMATRIX */                                                   \
    X(STORED, 13, TY_PropertyString, "")   /* MESEXTRACT */                                                  \
    X(STORED, 14, TY_PropertyDateTime, "") /* MESLABDATE */                                                  \
    X(STORED, 15, TY_PropertyString, "")   /* MESLABTIME */                                                  \
    X(STORED, 16, TY_PropertyString, "")   /* MESPLAUSI */                                                   \
    X(STORED, 17, TY_PropertyString, "")   /* MESPREPARA */                                                  \
    X(STORED, 18, TY_PropertyString, "")   /* MESRESRELA */                                                  \
    X(STORED, 19, TY_PropertyString, "")   /* MESINTERPR */                                                  \
    X(STORED, 20, TY_PropertyString, "")   /* MESCOND */                                                     \
    X(STORED, 21, TY_PropertyString, "")   /* FIELD_LAB */                                                   \
    X(STORED, 22, TY_PropertyDateTime, "") /* MESMATURE */                                                   \
    X(STORED, 23, TY_PropertyDateTime, "") /* MESCREADAT */                                                  \
    X(STORED, 24, TY_PropertyString, "")   /* MESCREAUSR */                                                  \
    X(STORED, 25, TY_PropertyDateTime, "") /* MESEDITDAT */                                                  \
    X(STORED, 26, TY_PropertyString, "")   /* MESEDITUSR */                                                  \
    X(STORED, 27, TY_PropertyInt32, "")    /* QUALI_FLAG */                                                  \
    X(STORED, 28, TY_PropertyString, "")   /* QUALI_TEXT */                                                  \
    X(STORED, 29, TY_PropertyDateTime, "") /* QUALI_DATE */                                                  \
    X(STORED, 30, TY_PropertyString, "")   /* QUALI_USER */

class TYClass_MesValueExtension : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesValueExtension, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesValueExtension)
    void InitProperties() override;

    // Each of the 27 properties from the same property of the in-memory form.
    void AssignMEM2ClassItems(const TMEMClass_MesValueExtension& MEMItems);
    void AssignClass2MEMItems(TMEMClass_MesValueExtension& MEMItems) const;
};
