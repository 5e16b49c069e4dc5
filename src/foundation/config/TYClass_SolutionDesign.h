// The solution design: the optional system file "SOLUTION.SYS" that adapts one
// installation to a branded solution (window caption, splash texts and image,
// icon, help entry, hidden methods, a settings root of its own and a string
// table whose texts replace the program's). At most one exists; code asks
// QuarvoSolutionDesign() before it uses one.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"

#include <QList>
#include <QString>

class TYClass_IDList;
class TYClass_StringResources;

// Image or icon data: ident 1, a stream value that may hold no stream.
#define TYClass_SolutionData_ITEMS(X) X(STORED, 1, TY_PropertyStream, "")

class TYClass_SolutionData : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SolutionData, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SolutionData)
    void InitProperties() override;
    // The held stream, or null.
    TQuarvoStream* GetData() const { return GetStreamProperty(1); }
    void SetData(std::unique_ptr<TQuarvoStream> Data) { SetStreamProperty(1, std::move(Data)); }
    // Empties the held stream, or gives the value a new empty one.
    TQuarvoStream* PrepareData() { return PrepareStreamProperty(1); }
    bool HasData() const { return GetData() && GetData()->Size() > 0; }
};

// The solution's texts, idents 1 to 9:
// TargetStandardName: the name of the target description standard (the
//   object transfer names the solution's conversion type "SEP1 -> " + name).
// WindowCaption: replaces the main window's caption when not empty.
// SplashLine1, SplashEditionLine, SplashAuthorsLine: the splash window's
//   lines 1, 3 and 2.
// SolutionHelp: a program or document the help menu's solution entry starts.
// SolutionName: the settings sub-key and the plug-in parameter "SolutionName".
// SolutionVersion: the plug-in parameter "SolutionVersion".
#define TYClass_SolutionResources_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, TargetStandardName, SetTargetStandardName, "")                    \
    X(VALUE, 2, TY_PropertyString, String, WindowCaption, SetWindowCaption, "")                              \
    X(VALUE, 3, TY_PropertyString, String, SplashLine1, SetSplashLine1, "")                                  \
    X(VALUE, 4, TY_PropertyString, String, SplashEditionLine, SetSplashEditionLine, "")                      \
    X(VALUE, 5, TY_PropertyString, String, SplashAuthorsLine, SetSplashAuthorsLine, "")                      \
    X(STORED, 6, TY_PropertyString, "")                                                                      \
    X(VALUE, 7, TY_PropertyString, String, SolutionHelp, SetSolutionHelp, "")                                \
    X(VALUE, 8, TY_PropertyString, String, SolutionName, SetSolutionName, "")                                \
    X(VALUE, 9, TY_PropertyString, String, SolutionVersion, SetSolutionVersion, "")

class TYClass_SolutionResources : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SolutionResources, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SolutionResources)
    void InitProperties() override;
    QString Text(quint8 Ident) const { return GetPVString(Ident); }
    void SetText(quint8 Ident, const QString& Value) { SetPVString(Ident, Value); }
};

// The methods the solution hides: child ident 1, the ID list (class ID 207)
// of their method VUIDs. The list is kept in its stored form whether or not
// the ID-list class is registered, so a file saved again keeps it.
#define TYClass_SolutionMethods_ITEMS(X) X(CHILD, 1, TYClass_IDList, GetHiddenMethods, "")

class TYClass_SolutionMethods : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SolutionMethods, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SolutionMethods)
    void InitProperties() override;
    // The ID list (child ident 1).
    // Its IDs in stored order.
    QList<quint32> HiddenMethodIDs() const;
    bool IsHiddenMethod(quint32 VUID) const { return HiddenMethodIDs().contains(VUID); }
};

// GetInfoImage: The splash window's image.
// GetIcon: The application icon.
// GetStringResources: the solution's own string table, asked before the program's.
#define TYClass_SolutionDesign_ITEMS(X)                                                                      \
    X(CHILD, 1, TYClass_SolutionData, GetInfoImage, "")                                                      \
    X(CHILD, 2, TYClass_SolutionData, GetIcon, "")                                                           \
    X(CHILD, 3, TYClass_SolutionResources, GetResources, "")                                                 \
    X(CHILD, 4, TYClass_StringResources, GetStringResources, "")                                             \
    X(CHILD, 5, TYClass_SolutionMethods, GetSolutionMethods, "")

class TYClass_SolutionDesign : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_SolutionDesign, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SolutionDesign)
    void InitProperties() override;
    // "Quarvo-SolutionDesign", version 2, no old class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // The header is checked first (1633 for another identifier, 1627 for a
    // newer version); a file of version 1 holds its texts in the single-byte
    // form and is read so, with the string encoding restored afterwards, also
    // when the load fails.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    // Texts 8 and 9 of the resources: the plug-in parameters "SolutionName"
    // and "SolutionVersion".
    QString SolutionName() const { return GetResources()->SolutionName(); }
    QString SolutionVersion() const { return GetResources()->SolutionVersion(); }
};

// Creates the global solution design as a root object (freeing one that
// exists).
TYClass_SolutionDesign* CreateSolutionDesign();
// Frees it; nothing when none exists.
void FreeSolutionDesign();
// The global solution design, or null.
TYClass_SolutionDesign* QuarvoSolutionDesign();

// What the main window does at its first activation: creates the solution
// design and loads SyslibFolder + "SOLUTION.SYS" with the header check; sets
// the application icon from its icon data when there is a GUI (a failure
// there is ignored); when the solution has a name, moves the settings root to
// "Solutions\<name>\" below the fixed root. Any error (no file, a foreign
// identifier, a newer version, damaged data) frees the design again without
// a message, and the program runs without one. True when a design is loaded.
bool LoadSolutionDesign(const QString& SyslibFolder);
