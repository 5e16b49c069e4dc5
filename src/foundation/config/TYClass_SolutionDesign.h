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

class TYClass_StringResources;

// Image or icon data: ident 1, a stream value that may hold no stream.
class TYClass_SolutionData : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SolutionData, TY_Quarvo)
    void InitProperties() override;
    // The held stream, or null.
    TQuarvoStream* GetData() const { return GetStreamProperty(1); }
    void SetData(std::unique_ptr<TQuarvoStream> Data) { SetStreamProperty(1, std::move(Data)); }
    // Empties the held stream, or gives the value a new empty one.
    TQuarvoStream* PrepareData() { return PrepareStreamProperty(1); }
    bool HasData() const { return GetData() && GetData()->Size() > 0; }
};

// The solution's texts, idents 1 to 9.
class TYClass_SolutionResources : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SolutionResources, TY_Quarvo)
    void InitProperties() override;
    QString Text(quint8 Ident) const { return GetPVString(Ident); }
    void SetText(quint8 Ident, const QString& Value) { SetPVString(Ident, Value); }
    // The name of the target description standard (the object transfer names
    // the solution's conversion type "SEP1 -> " + name).
    QString TargetStandardName() const { return GetPVString(1); }
    // Replaces the main window's caption when not empty.
    QString WindowCaption() const { return GetPVString(2); }
    // The splash window's lines 1, 3 and 2.
    QString SplashLine1() const { return GetPVString(3); }
    QString SplashEditionLine() const { return GetPVString(4); }
    QString SplashAuthorsLine() const { return GetPVString(5); }
    // A program or document the help menu's solution entry starts.
    QString SolutionHelp() const { return GetPVString(7); }
    // The settings sub-key and the plug-in parameter "SolutionName".
    QString SolutionName() const { return GetPVString(8); }
    // The plug-in parameter "SolutionVersion".
    QString SolutionVersion() const { return GetPVString(9); }
};

// The methods the solution hides: child ident 1, the ID list (class ID 207)
// of their method VUIDs. The list is kept in its stored form whether or not
// the ID-list class is registered, so a file saved again keeps it.
class TYClass_SolutionMethods : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SolutionMethods, TY_Quarvo)
    void InitProperties() override;
    // The ID list (child ident 1).
    TY_Quarvo* GetHiddenMethods() const { return GetChild(1); }
    // Its IDs in stored order.
    QList<quint32> HiddenMethodIDs() const;
    bool IsHiddenMethod(quint32 VUID) const { return HiddenMethodIDs().contains(VUID); }
};

class TYClass_SolutionDesign : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_SolutionDesign, TY_Quarvo)
    void InitProperties() override;
    // "Quarvo-SolutionDesign", version 2, no old class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // The header is checked first (1633 for another identifier, 1627 for a
    // newer version); a file of version 1 holds its texts in the single-byte
    // form and is read so, with the string encoding restored afterwards, also
    // when the load fails.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    // The splash window's image.
    TYClass_SolutionData* GetInfoImage() const { return static_cast<TYClass_SolutionData*>(GetChild(1)); }
    // The application icon.
    TYClass_SolutionData* GetIcon() const { return static_cast<TYClass_SolutionData*>(GetChild(2)); }
    TYClass_SolutionResources* GetResources() const
    {
        return static_cast<TYClass_SolutionResources*>(GetChild(3));
    }
    // The solution's own string table, asked before the program's.
    TYClass_StringResources* GetStringResources() const;
    TYClass_SolutionMethods* GetSolutionMethods() const
    {
        return static_cast<TYClass_SolutionMethods*>(GetChild(5));
    }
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
