// The frame registry: which property frame edits a model object. Keys are
// class records compared by identity, first registration first; there is no
// search along the class hierarchy.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QString>
#include <QStringList>

#include <span>
#include <unordered_map>
#include <vector>

struct TY_ClassInfo;
class TY_Quarvo;

// One row of the table of every key the program knows and the frame that
// edits it, by name; frames and key classes come as their libraries arrive.
struct TQuarvoFrameTableRow {
    const char* KeyName;
    const char* FrameName;
};
std::span<const TQuarvoFrameTableRow> QuarvoFrameTable();
// The row of a key name, or null.
const TQuarvoFrameTableRow* FindQuarvoFrameTableRow(const QString& KeyName);
// The map classes: names beginning "TYClass_RUZA_" and the print-layout marker.
bool IsMapFrameKey(const QString& KeyName);

struct TQuarvoFrameRegistration {
    const TY_ClassInfo* TheType = nullptr;
    const TQuarvoFrameClass* TheFrame = nullptr;
};

class TQuarvoFrameClasses {
public:
    // The table the registrations must come from; tests give their own.
    explicit TQuarvoFrameClasses(std::span<const TQuarvoFrameTableRow> Table = QuarvoFrameTable())
        : FTable(Table)
    {
    }
    // Appends the pair; false (nothing registered) when the table does not
    // hold it or the key is registered already: a second one would never be found.
    [[nodiscard]] bool RegisterClass(const TY_ClassInfo* TheType, const TQuarvoFrameClass* TheFrame);
    const TQuarvoFrameClass* FindClassType(const TY_ClassInfo* AType) const;
    // The frame of the key that the object gives in the tree of ReferenzType.
    const TQuarvoFrameClass* FindClass(TY_Quarvo* ForType, TY_Quarvo* ReferenzType) const;
    // Links every row (of the map table or of the rest) whose key class
    // KeyClass finds and whose frame is among Frames; returns the count linked.
    int LinkAvailable(std::span<const TQuarvoFrameClass* const> Frames,
                      const TY_ClassInfo* (*KeyClass)(const QString& Name), bool MapRows);
    int Count() const { return int(FItems.size()); }
    const std::vector<TQuarvoFrameRegistration>& Items() const { return FItems; }
    void Clear()
    {
        FItems.clear();
        FIndex.clear();
    }

private:
    // Appends a pair the table holds; false when the key is registered.
    bool Append(const TY_ClassInfo* TheType, const TQuarvoFrameClass* TheFrame);

    std::span<const TQuarvoFrameTableRow> FTable;
    std::vector<TQuarvoFrameRegistration> FItems;
    // The frame of each registered key, in step with FItems.
    std::unordered_map<const TY_ClassInfo*, const TQuarvoFrameClass*> FIndex;
};

// The one registry of the program, filled at the main window's first activation.
TQuarvoFrameClasses& QuarvoFrameClasses();

// The frames of this library and the key classes it can name: the core's
// marker classes, the markers the libraries registered
// (RegisterQuarvoFrameKeyClass), then the classes of the class registry.
std::span<const TQuarvoFrameClass* const> FrameworkFrameClasses();
const TY_ClassInfo* FindFrameKeyClass(const QString& Name);

// The frames of a library after this one, which the two routines below link
// as this library's own; the library adds its list before they run (a list
// added twice counts once).
void AddQuarvoFrameList(std::span<const TQuarvoFrameClass* const> Frames);
// This library's frames, then those of every list added.
std::vector<const TQuarvoFrameClass*> QuarvoKnownFrameClasses();

// The model table, then the map table; each calls the registration routine
// of every library that has frames.
void RegisterPropertyFrames();
void RegisterMapPropertyFrames();

// The keys of the table that have no frame registered yet.
QStringList UnlinkedFrameKeys(const TQuarvoFrameClasses& Registry);
// Of those, the keys whose class and frame both exist: each is a registration
// the routines above missed.
QStringList MissedFrameKeys(const TQuarvoFrameClasses& Registry);
