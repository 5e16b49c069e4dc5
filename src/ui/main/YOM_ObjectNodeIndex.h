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

struct TYOMObjectNodeIndex {
    QHash<QString, QHash<qint32, QList<TYOM_Elementar*>>> Objects;
    QSet<TYOM_Elementar*> Queries;

    void AddObject(TYOM_Elementar* Node, const QString& PrjID, qint32 LocID)
    {
        Objects[PrjID][LocID].append(Node);
    }
    void RemoveObject(TYOM_Elementar* Node, const QString& PrjID, qint32 LocID)
    {
        auto project = Objects.find(PrjID);
        if (project == Objects.end()) return;
        auto object = project->find(LocID);
        if (object == project->end()) return;
        object->removeAll(Node);
        if (object->isEmpty()) project->erase(object);
        if (project->isEmpty()) Objects.erase(project);
    }
    // The nodes of the object, or of every object of the project (-1).
    QList<TYOM_Elementar*> Find(const QString& PrjID, qint32 LocID) const
    {
        QList<TYOM_Elementar*> nodes;
        auto project = Objects.constFind(PrjID);
        if (project == Objects.constEnd()) return nodes;
        if (LocID != -1) return project->value(LocID);
        for (const QList<TYOM_Elementar*>& list : *project)
            nodes += list;
        return nodes;
    }
};
