// The undo list of a graphic document: whole document states as object
// stream bytes, oldest first, with the name of the command that produced
// each. The document owns it; the editing library stores into it and the
// editor window loads its states.
#pragma once

#include <QByteArray>
#include <QString>

#include <deque>

struct TYLO_BackStep {
    QByteArray TheStream;
    QString StepName;
};

class TYLO_BackSteps {
public:
    std::deque<TYLO_BackStep> TheSteps;
    // The steps up to and including the state shown: step ActStep - 1 is
    // the current state, the steps from ActStep on are redo states.
    qint32 ActStep = 0;

    qint32 Count() const { return qint32(TheSteps.size()); }
    // The bytes of all steps, or of all but the newest.
    qint64 Memory(bool WithLast) const;
    // Trims the oldest steps so that at most MaxStates remain (one fewer
    // with WithLast, leaving room for the step about to be appended) and
    // the steps, with ExtraBytes beside them, fit into MemoryLimit.
    // ActStep follows and stays at least 1.
    void Freeze(bool WithLast, qint32 MaxStates, qint64 MemoryLimit, qint64 ExtraBytes = 0);
};
