// What the commands that create a location decide, without widgets: the
// digitize parameters a caller hands over as ini text (TDigitizeData), the
// list of object types that may be created, the measurement-programme
// panel, the general-data values of a digitized location, and the
// identifiers of information requests with their running numbers.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TQuarvoMethodForm;
class TYClass_Database;
class TYClass_ObjectTypeDefinitions;

// The value of ObjectTypeDescriptor that asks for the information-request
// mode, the object type of an information request, the core structure its
// numbers live in and the project of requests without a map sheet.
inline const QString DigitizeInformationRequestMode = QStringLiteral("Auskunft Ovrel Tarnholm");
inline const QString InformationRequestObjectType = QStringLiteral("OVRAUSKT");
inline const QString InformationRequestStructure = QStringLiteral("OVRAUSST");
inline const QString InformationRequestAllProject = QStringLiteral("ALLAUS");

// How much lower the window is without the type panel, and how much higher
// with the project list.
inline constexpr int DigitizeTypePanelHeight = 170;
inline constexpr int DigitizeProjectListHeight = 70;

// The digitize parameters of one start.
class TDigitizeData {
public:
    // Lines name=value written into the new location's general data.
    QStringList FieldValues;
    double DigXM = 0;
    double DigYM = 0;
    // The destination project, or candidates separated by ","; empty for none.
    QString DigPRJID;
    QString DigName;
    // The object type to create; empty when the user chooses.
    QString ObjectTypeDescriptor;
    // The inventory ID of an information-request object once created.
    QString Invid;
    // "A" or "B", and the identifier of an information request.
    QString Typ;
    QString AuskunftKennung;
    // Called with the window after an information-request object was made.
    std::function<void(TQuarvoMethodForm& Sender)> OnDigitizeReady;

    // The value of the line of that name (case ignored); empty when absent.
    QString FieldValue(const QString& Name) const;
    // Replaces the value of the line of that name, else appends the line.
    void SetFieldValue(const QString& Name, const QString& Value);
};

// Reads a start parameter's ini text: only a section "Params" whose value
// "ApplyFieldValues" is "1" or "True" (any case) counts; then "XCOORD" and
// "YCOORD" (a text that is no number reads 0), "PRJID", "Name",
// "ObjectType" and the lines of the section "FieldValues" fill Data. True
// when the parameters apply; Data is untouched otherwise.
bool ReadDigitizeParams(const QString& IniText, TDigitizeData& Data);

// The lines written into a digitized location: LONGNAME, XCOORD and YCOORD
// first, then SHORTNAME, ZCOORDB and ZCOORDE as the field values hold them
// (empty when absent), then every field value line.
QStringList DigitizedValues(const QString& Name, double X, double Y, const QStringList& FieldValues);

// The project a list of candidates names first: a 6-character text itself,
// a longer one its first 6 characters, a shorter one none.
QString DigitizeProjectCandidate(const QString& DigPRJID);

// One entry of the type list: "name [descriptor]" and the descriptor.
struct TLocationTypeEntry {
    QString Text;
    QString Descriptor;
};
// The object types whose option CanCreate is set, sorted by their text
// (case ignored, then as written, so equal names keep a fixed order).
QList<TLocationTypeEntry> CreatableObjectTypes(const TYClass_ObjectTypeDefinitions& Definitions);

// The measurement-programme panel for the selected type.
struct TMesProgramFacts {
    bool TypeSelected = false;
    bool CanCreateMesProgramms = false;
    bool InstalledInDatabase = false;
    int SystemDataTypes = 0;
    // Data types made automatically for the type (n), and the type's root
    // data types in the system.
    int AutoCreateDataTypes = 0;
    int RootDataTypes = 0;
};
struct TMesProgramPanel {
    QString Text;
    bool Enabled = false;
    bool Checked = false;
};
TMesProgramPanel MesProgramPanelOf(const TMesProgramFacts& Facts);
// The facts of the type in the database: the system's definitions and
// measurement description, the database's object types and description.
TMesProgramFacts MesProgramFactsOf(TYClass_Database* Database, const QString& ObjectTypeDesc);

// The years of the information-request list: 1990 to the year after the
// current one.
QList<int> InformationRequestYears(int CurrentYear);

// The identifier of an information request from its numbers: for "ALLAUS"
// "A-" year "-" n (four digits), Typ "A"; for another project the map sheet
// (the ID without its first two characters), "-9-", m (four digits), "-",
// year, "-", n (four digits), Typ "B".
QString InformationRequestIdentifier(const QString& Project, int Year, int N, int M, QString& Typ);
// The map sheet of a project: its ID without the first two characters.
QString InformationRequestMapSheet(const QString& Project);

// Recomputes the request's numbers from the database right before they are
// used: n the next "LFD_NR" of the year, m the next "TK4_LFD" of the map
// sheet (values bound, never written into the SQL), into Data's field
// values, Typ and AuskunftKennung; the identifier, empty (nothing changed)
// when the database's object types have no structure "OVRAUSST".
QString ComputeInformationRequest(TYClass_Database& Database, const QString& Project, int Year,
                                  TDigitizeData& Data);

// The inventory ID of an information-request object: the project, the
// location as four digits, "ASK" and "000".
QString InformationRequestInvid(const QString& Project, qint32 LocationID);
