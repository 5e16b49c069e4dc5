// The sign parts (grain-size components) of one layer, as a log column draws
// them, and the two consistency signs beside them. The layer operations of
// the domain object fill them; the logs take them from here. The list also
// takes the parts the SEP3 parser distributes, so that a SEP3 description
// fills it directly.
#pragma once

#include "core/legacy/SignRecords.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include <QString>
#include <array>
#include <vector>

// Two consistency or symbol references of a layer; an entry with DrawType 0
// is free.
using TConsistencyRefs = std::array<TConsistencyRef, 2>;

// One component of a layer description.
struct TWBO_GA {
    QString SignCode;   // the code as written in the layer
    QString SignRepl;   // its norm text
    QString SignDExt;   // the norm extension of its number
    QString SignLong;   // its long text without comment
    qint32 Intensity = 0;  // 10 main component, 11-14 special main classes, below 10 secondary
    bool UseCommaSeparator = false;
    quint8 OriZahl = 0;  // the number written behind the code: orders the parts
    quint8 SignProz = 0;
    quint8 RelWide = 0;
    quint8 RelStart = 0;
    qint32 SignNo1 = 0;
    qint32 SignNo2 = 0;
    quint32 SignC = 0;
    quint32 BackC = 0;

    void ToLegendSign(TLegendSign& ASign) const;
    void ToSubSign(TCodeSignRef& ASign) const;
};

class TWBO_GAnteile : public ISEP3GrainPartSink {
public:
    // Ignores a part of intensity 0 and an empty main component (intensity
    // 10, no sign numbers, sign colour 0, white background). A part of the
    // same code and sign numbers is kept once, taking the larger number and
    // its percentage; others go behind the last part whose number is at
    // least theirs, so equal numbers keep their order of arrival.
    void AddAnteil(const QString& ASignCode, const QString& ASignRepl, const QString& ASignDExt,
                   const QString& ASignLong, qint32 AIntensity, bool AUseCommaSeparator, quint8 AOriZahl,
                   quint8 ASignProz, quint8 ARelWide, quint8 ARelStart, qint32 ASignNo1, qint32 ASignNo2,
                   quint32 ASignC, quint32 ABackC);
    void AddAnteil(const TWBO_GA& APart);
    // ISEP3GrainPartSink: a part the SEP3 parser found.
    void AddAnteil(const TSEP3GrainPart& APart) override;

    int Count() const { return int(FAnteile.size()); }
    const TWBO_GA& At(int AIndex) const { return FAnteile.at(size_t(AIndex)); }
    const std::vector<TWBO_GA>& Anteile() const { return FAnteile; }
    void Clear() { FAnteile.clear(); }

private:
    std::vector<TWBO_GA> FAnteile;
};

// Both entries free (draw type 0, symbol 0, an empty draw sign, no text).
void ClearConsistencyRefs(TConsistencyRefs& ARefs);
