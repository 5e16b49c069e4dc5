// The inventory ID (INVID) of a location or of one of its measuring points as
// a value: project ID (characters 1-6), location ID (7-10, decimal, four
// digits), investigation type (11-13) and the number of the measuring point
// (14-16, three digits, "000" for the location itself). This is the one place
// that knows the stored layout; every other unit asks it instead of cutting
// the text by position. It sits in the foundation because the tables, the
// database and the dictionaries below the domain objects read INVIDs too.
//
// Building concatenates the parts as they come: a project ID that is not six
// characters, a location ID above 9999 or a number above 999 give a longer
// text, as the stored forms always have. Parse is strict and accepts exactly
// the 16-character form, so Parse(text).Text() == text.
#pragma once

#include <QHashFunctions>
#include <QString>

class TQuarvoInvid {
public:
    static constexpr qsizetype Length = 16;
    static constexpr qint32 MaxLocationID = 9999;
    static constexpr qint32 MaxNumber = 999;

    TQuarvoInvid() = default;
    TQuarvoInvid(const QString& AProjectID, qint32 ALocationID, const QString& AInvType = QString(),
                 qint32 ANumber = 0);

    // Raises EConvertError (the platform's conversion error, as TYClass_Invid's
    // Nr does) unless the text has 16 characters with decimal digits at 7-10
    // and 14-16.
    static TQuarvoInvid Parse(const QString& AText);
    static bool TryParse(const QString& AText, TQuarvoInvid& AResult);

    QString Text() const;
    const QString& ProjectID() const { return FProjectID; }
    qint32 LocationID() const { return FLocationID; }
    const QString& InvType() const { return FInvType; }
    qint32 Number() const { return FNumber; }
    // The location itself, not one of its measuring points.
    bool IsLocation() const { return FNumber == 0; }
    // Project ID and location ID: what the object registry finds a location by.
    QString LocationKey() const { return LocationKey(FProjectID, FLocationID); }
    TQuarvoInvid WithLocation(const QString& AProjectID, qint32 ALocationID) const;
    TQuarvoInvid WithNumber(qint32 ANumber) const;

    friend bool operator==(const TQuarvoInvid& A, const TQuarvoInvid& B)
    {
        return A.FLocationID == B.FLocationID && A.FNumber == B.FNumber && A.FProjectID == B.FProjectID &&
               A.FInvType == B.FInvType;
    }
    friend bool operator!=(const TQuarvoInvid& A, const TQuarvoInvid& B) { return !(A == B); }
    // Project, location, type, number: the order of the stored texts.
    friend bool operator<(const TQuarvoInvid& A, const TQuarvoInvid& B);

    // ---- The parts of a stored text -----------------------------------------
    // For texts as they are stored or typed, which may be short or malformed;
    // a part beyond the end of the text is empty, as the stored forms expect.
    static QString ProjectOf(const QString& AText);
    // Characters 7-10 as a decimal (a sign allowed, as the older programs
    // read it); false when the text is shorter than seven characters.
    static bool TryLocationIDOf(const QString& AText, qint32& AValue);
    // Characters 7-10 when they are exactly four decimal digits, as a key
    // written into SQL must be.
    static bool TryLocationDigitsOf(const QString& AText, qint32& AValue);
    // Characters 7-10 as stored.
    static QString LocationTextOf(const QString& AText);
    // -1 when characters 7-10 are no number.
    static qint32 LocationIDOf(const QString& AText);
    // Characters 1-10, project ID and location ID.
    static QString LocationKeyOf(const QString& AText);
    static QString InvTypeOf(const QString& AText);
    // Characters 11-16: what names the measuring point within its location.
    static QString PointOf(const QString& AText);
    static QString NumberTextOf(const QString& AText);
    // Characters 14-16 when they are decimal digits only.
    static bool TryNumberOf(const QString& AText, qint32& AValue);
    // Whether the text names the location itself (number "000").
    static bool IsLocationText(const QString& AText) { return NumberTextOf(AText) == QLatin1String("000"); }

    // ---- Building stored texts ----------------------------------------------
    // The location ID with at least four digits, zero-padded.
    static QString LocationText(qint32 ALocationID);
    // The number with at least three digits, zero-padded.
    static QString NumberText(qint32 ANumber);
    static QString LocationKey(const QString& AProjectID, qint32 ALocationID);
    // The text moved to another location: the new project and location ID,
    // then characters 11-16 of the text.
    static QString MovedToLocation(const QString& AText, const QString& AProjectID, qint32 ALocationID);
    // The same with another investigation type: characters 14-16 of the text
    // are kept.
    static QString MovedToLocation(const QString& AText, const QString& AProjectID, qint32 ALocationID,
                                   const QString& AInvType);
    // The new project ID, then characters 7-16 of the text.
    static QString MovedToProject(const QString& AText, const QString& AProjectID);
    // Characters 1-13 of the text, then the number.
    static QString WithNumber(const QString& AText, qint32 ANumber);

private:
    QString FProjectID;
    qint32 FLocationID = 0;
    QString FInvType;
    qint32 FNumber = 0;
};

size_t qHash(const TQuarvoInvid& AInvid, size_t ASeed = 0) noexcept;
