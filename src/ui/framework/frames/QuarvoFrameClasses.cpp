/*
 * Links model classes to the property frames that edit them, by way of a table of name pairs.
 * LinkAvailable resolves both names of a row and hands the pair to Append, which keeps a list in
 * registration order and a hash index in step. RegisterPropertyFrames and
 * RegisterMapPropertyFrames run it on the one shared registry, each for its part of the table.
 * Other libraries must add their frame lists before that, as only known frames are linked. The two
 * key listings at the end report what stayed unlinked.
 */
#include "ui/framework/frames/QuarvoFrameClasses.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "ui/framework/frames/FRM_User.h"
#include "ui/framework/frames/FRM_UserGroup.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QHash>

#include <string_view>
#include <unordered_map>

const TQuarvoFrameTableRow* FindQuarvoFrameTableRow(const QString& KeyName)
{
    // Built on the first call and kept. The map points at the rows instead of copying them, so the
    // table has to live as long as the program.
    static const QHash<QString, const TQuarvoFrameTableRow*> byKey = [] {
        QHash<QString, const TQuarvoFrameTableRow*> h;
        for (const TQuarvoFrameTableRow& row : QuarvoFrameTable())
            h.insert(QString::fromLatin1(row.KeyName), &row);
        return h;
    }();
    return byKey.value(KeyName, nullptr);
}

// Splits the table into two parts without overlap: a row is linked by the map run or by the other
// one, never by both. The comparison is case-sensitive.
bool IsMapFrameKey(const QString& KeyName)
{
    return KeyName.startsWith(QLatin1String("TYClass_RUZA_")) ||
           KeyName == QLatin1String("TYFrame_RUZA_PrintLayout");
}

bool TQuarvoFrameClasses::RegisterClass(const TY_ClassInfo* TheType, const TQuarvoFrameClass* TheFrame)
{
    if (!TheType || !TheFrame) return false;
    bool held = false;
    // The first row with the key's name decides and the search stops there. With rows K to F1 and
    // K to F2, registering K with F2 is refused.
    for (const TQuarvoFrameTableRow& row : FTable)
        if (qstrcmp(row.KeyName, TheType->Name) == 0) {
            held = qstrcmp(row.FrameName, TheFrame->Name) == 0;
            break;
        }
    if (!held) return false;
    return Append(TheType, TheFrame);
}

bool TQuarvoFrameClasses::Append(const TY_ClassInfo* TheType, const TQuarvoFrameClass* TheFrame)
{
    // emplace leaves an existing key alone, so the first registration wins and FItems grows only
    // together with FIndex.
    if (!FIndex.emplace(TheType, TheFrame).second) return false;
    FItems.push_back({TheType, TheFrame});
    return true;
}

const TQuarvoFrameClass* TQuarvoFrameClasses::FindClassType(const TY_ClassInfo* AType) const
{
    // Finds the very record only, not that of a base class. A null type gives null, since no null
    // key gets registered.
    const auto it = FIndex.find(AType);
    return it != FIndex.end() ? it->second : nullptr;
}

const TQuarvoFrameClass* TQuarvoFrameClasses::FindClass(TY_Quarvo* ForType, TY_Quarvo* ReferenzType) const
{
    if (!ForType) return nullptr;
    // The object picks its own key through GetFrameClass, so it can be edited by the frame of
    // another class record than its own.
    return FindClassType(&ForType->GetFrameClass(ReferenzType));
}

int TQuarvoFrameClasses::LinkAvailable(std::span<const TQuarvoFrameClass* const> Frames,
                                       const TY_ClassInfo* (*KeyClass)(const QString& Name), bool MapRows)
{
    // Names looked up, not compared pair by pair: the start-up links some
    // 250 of 850 rows against 140 frames. Of frames with one name the last
    // is taken; a key is held by the first row that names it, as
    // RegisterClass reads the table.
    std::unordered_map<std::string_view, const TQuarvoFrameClass*> frames;
    // The views compare by text but borrow the characters, so the names must outlive this call's
    // maps.
    for (const TQuarvoFrameClass* f : Frames)
        frames[f->Name] = f;
    std::unordered_map<std::string_view, const TQuarvoFrameTableRow*> firstRows;
    for (const TQuarvoFrameTableRow& row : FTable)
        firstRows.emplace(row.KeyName, &row);
    int linked = 0;
    for (const TQuarvoFrameTableRow& row : FTable) {
        const QString key = QString::fromLatin1(row.KeyName);
        if (IsMapFrameKey(key) != MapRows) continue;
        const auto frame = frames.find(row.FrameName);
        // A row whose frame is not there yet is passed over without harm: a later call can still
        // link it, because keys already registered are skipped below.
        if (frame == frames.end()) continue;
        const TY_ClassInfo* keyClass = KeyClass(key);
        if (!keyClass || FindClassType(keyClass)) continue;
        // RegisterClass's check: the class's name has this row's key, and
        // the first row of that key names this frame.
        const auto held = firstRows.find(keyClass->Name);
        // Keeps a later row from stepping in for the first. With rows K to F1 and K to F2 and only
        // F2 among the frames, the first row is skipped above and the second refused here, so K
        // stays unlinked.
        if (held == firstRows.end() || qstrcmp(held->second->FrameName, frame->second->Name) != 0) continue;
        if (Append(keyClass, frame->second)) ++linked;
    }
    return linked;
}

TQuarvoFrameClasses& QuarvoFrameClasses()
{
    // Created at the first call, so it can be used from static initialisers in other source files.
    static TQuarvoFrameClasses registry;
    return registry;
}

std::span<const TQuarvoFrameClass* const> FrameworkFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_Collection::QFrameClass,         &TYFRM_UserClassName::QFrameClass,
        &TYFRM_HintEigenschaften::QFrameClass,  &TYFRM_User::QFrameClass,
        &TYFRM_NamedCollection::QFrameClass,    &TYFRM_UserGroup::QFrameClass,
        &TYFRM_HintDblClickSelect::QFrameClass, &TYFRM_HintElementInfo::QFrameClass,
        &TYFRM_HintProtokoll::QFrameClass,
    };
    return frames;
}

const TY_ClassInfo* FindFrameKeyClass(const QString& Name)
{
    // The marker classes serve only as keys and are not in the class registry.
    static const TY_ClassInfo* const markers[] = {&TYHint_Eigenschaften::QClass, &TYHint_ElementInfo::QClass,
                                                  &TYHint_Protokoll::QClass, &TYHint_DblClickSelect::QClass};
    for (const TY_ClassInfo* m : markers)
        if (Name == QLatin1String(m->Name)) return m;
    // The markers the model libraries name in their class registration.
    if (const TY_ClassInfo* marker = FindQuarvoFrameKeyClass(Name)) return marker;
    const TY_ClassRegistry& classes = QuarvoClassRegistry();
    // Goes from the name to the GUID and on to the class. If a class now named N is also found
    // under its old name M, asking for M reaches N's record, but the names differ and the result
    // is null.
    const TY_ClassInfo* info = classes.GetQuarvoClass(classes.FindQuarvoClassGUID(Name));
    // The registry also answers old names; a key is its class's exact name.
    return info && Name == QLatin1String(info->Name) ? info : nullptr;
}

namespace {
std::vector<std::span<const TQuarvoFrameClass* const>>& AddedFrameLists()
{
    // Holds spans only, so the arrays that the libraries add must stay in place for the rest of
    // the program.
    static std::vector<std::span<const TQuarvoFrameClass* const>> lists;
    return lists;
}

void RegisterFrameworkFrames(TQuarvoFrameClasses& Registry, bool MapRows)
{
    // The vector lives until this call ends, which is enough: the registry keeps the frame
    // pointers in it, not the vector.
    Registry.LinkAvailable(QuarvoKnownFrameClasses(), &FindFrameKeyClass, MapRows);
}
}  // namespace

void AddQuarvoFrameList(std::span<const TQuarvoFrameClass* const> Frames)
{
    for (const auto& list : AddedFrameLists())
        if (list.data() == Frames.data() && list.size() == Frames.size()) return;
    AddedFrameLists().push_back(Frames);
}

std::vector<const TQuarvoFrameClass*> QuarvoKnownFrameClasses()
{
    const auto own = FrameworkFrameClasses();
    std::vector<const TQuarvoFrameClass*> frames(own.begin(), own.end());
    // Added lists come after the own frames. As LinkAvailable takes the last frame of a name, a
    // library can replace a frame of this one by adding another with the same name.
    for (const auto& list : AddedFrameLists())
        frames.insert(frames.end(), list.begin(), list.end());
    return frames;
}

void RegisterPropertyFrames()
{
    RegisterFrameworkFrames(QuarvoFrameClasses(), false);
}

void RegisterMapPropertyFrames()
{
    RegisterFrameworkFrames(QuarvoFrameClasses(), true);
}

QStringList UnlinkedFrameKeys(const TQuarvoFrameClasses& Registry)
{
    QStringList keys;
    for (const TQuarvoFrameTableRow& row : QuarvoFrameTable()) {
        const TY_ClassInfo* key = FindFrameKeyClass(QString::fromLatin1(row.KeyName));
        // A key whose class cannot be found counts as unlinked too, so the result covers classes
        // not registered yet.
        if (!key || !Registry.FindClassType(key)) keys << QString::fromLatin1(row.KeyName);
    }
    return keys;
}

QStringList MissedFrameKeys(const TQuarvoFrameClasses& Registry)
{
    QStringList keys;
    for (const TQuarvoFrameTableRow& row : QuarvoFrameTable()) {
        const TY_ClassInfo* key = FindFrameKeyClass(QString::fromLatin1(row.KeyName));
        if (!key || Registry.FindClassType(key)) continue;
        // Looks for the row's frame by name among all known frames and stops at the first match,
        // so a row adds its key at most once.
        for (const TQuarvoFrameClass* f : QuarvoKnownFrameClasses())
            if (qstrcmp(f->Name, row.FrameName) == 0) {
                keys << QString::fromLatin1(row.KeyName);
                break;
            }
    }
    return keys;
}
