// The nodes below one database node that show an object (by project ID,
// exact, and number) and its query nodes: the database node keeps it, node
// set-up and release keep it current, so that removing the nodes of a
// deleted object visits only those nodes.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class TYOM_Elementar;

// The nodes of one project's objects: nearly every object has one node, kept
// in place; the further nodes of an object (shown by several queries) in
// their order beside it.
struct TYOMProjectNodes {
    QHash<qint32, TYOM_Elementar*> First;
    QHash<qint32, QList<TYOM_Elementar*>> More;
};

struct TYOMObjectNodeIndex {
    QHash<QString, TYOMProjectNodes> Objects;
    QSet<TYOM_Elementar*> Queries;

    // Gives back the project ID the index keeps, for the node to share
    // instead of a copy of its own.
    QString AddObject(TYOM_Elementar* Node, const QString& PrjID, qint32 LocID)
    {
        auto project = Objects.find(PrjID);
        if (project == Objects.end()) project = Objects.insert(PrjID, TYOMProjectNodes());
        TYOM_Elementar*& first = project->First[LocID];
        if (!first)
            first = Node;
        else
            project->More[LocID].append(Node);
        return project.key();
    }
    void RemoveObject(TYOM_Elementar* Node, const QString& PrjID, qint32 LocID)
    {
        auto project = Objects.find(PrjID);
        if (project == Objects.end()) return;
        auto first = project->First.find(LocID);
        if (first == project->First.end()) return;
        auto more = project->More.find(LocID);
        if (more != project->More.end()) more->removeAll(Node);
        if (*first == Node) {
            if (more != project->More.end() && !more->isEmpty())
                *first = more->takeFirst();
            else
                project->First.erase(first);
        }
        if (more != project->More.end() && more->isEmpty()) project->More.erase(more);
        if (project->First.isEmpty()) Objects.erase(project);
    }
    // The nodes of the object, or of every object of the project (-1).
    QList<TYOM_Elementar*> Find(const QString& PrjID, qint32 LocID) const
    {
        QList<TYOM_Elementar*> nodes;
        auto project = Objects.constFind(PrjID);
        if (project == Objects.constEnd()) return nodes;
        const auto add = [&](qint32 Loc, TYOM_Elementar* First) {
            nodes.append(First);
            if (auto more = project->More.constFind(Loc); more != project->More.constEnd()) nodes += *more;
        };
        if (LocID != -1) {
            if (auto first = project->First.constFind(LocID); first != project->First.constEnd())
                add(LocID, *first);
            return nodes;
        }
        for (auto it = project->First.constBegin(); it != project->First.constEnd(); ++it)
            add(it.key(), it.value());
        return nodes;
    }
};
