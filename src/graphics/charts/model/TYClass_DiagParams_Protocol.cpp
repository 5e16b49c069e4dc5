// The protocol of one prepared analysis. Mode 0 writes plain lines, mode 1
// a short starred label, a tab and the plain text; mode 2 is compact and
// only extends lines 0 and 1. Numbers have two decimals and a point.
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/charts/model/TYClass_DiagParams.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QChar kTab = QLatin1Char('\t');

QString Res(quint32 ID)
{
    return GetResString(ID);
}

QString Num(double Value)
{
    return FloatToStrFixedPoint(2, Value);
}

// Line N becomes "<line N>,<list>" when it holds text, else "<Text> <list>".
void CompactAppend(QStringList& Protocol, int N, const QString& Text, const QString& List)
{
    QString& line = Protocol[N];
    line = line.isEmpty() ? Text + QLatin1Char(' ') + List : line + QLatin1Char(',') + List;
}

}  // namespace

void TYClass_DiagParams::WriteProtocol(const TDiagramInfoLog& Log, QStringList& Protocol, quint8 Mode)
{
    const bool labelled = Mode == 1;
    const bool compact = Mode == 2;
    // Mode 0 writes Plain; mode 1 Label, a tab and Plain.
    const auto add = [&](const QString& Label, const QString& Plain) {
        Protocol.append(labelled ? Label + kTab + Plain : Plain);
    };
    const QString& list = Log.fehlend_hauptinhalte;

    // 1. The compact form works on lines 0 and 1: they are made where the
    // list does not have them yet (repeated calls on one list add nothing).
    if (compact)
        while (Protocol.size() < 2)
            Protocol.append(QString());

    // 2. Main compounds.
    if (Log.Hauptinhalte_vollst == 2) {
        if (!compact) add(Res(6975), Res(6974));
    } else if (compact) {
        CompactAppend(Protocol, 0, Res(7014), list);
    } else {
        add(Res(7007), Res(7006) + QLatin1Char(' ') + list);
    }

    // 3. The estimate of the missing main compound.
    if (Log.Hauptinhalte_vollst == 1) {
        if (Log.subst_Hauptinhalt_plausi) {
            if (compact)
                CompactAppend(Protocol, 1, Res(6984), list);
            else
                add(Res(7016), list + Res(7015) + QLatin1Char(' ') + Num(Log.subst_Hauptinhalt_wert));
        } else if (!compact) {
            add(Res(7018) + QLatin1Char(' ') + Res(7019),
                Res(6985) + QLatin1Char(' ') + list + kCRLF + Res(6986));
        }
    }

    if (!compact) {
        // 4. Where the carbonates came from.
        switch (Log.Karbonat_Subst) {
        case 1: add(Res(6996), Res(6995) + QLatin1Char(' ') + Num(Log.HCO3_KH)); break;
        case 2: add(Res(7000), Res(6999) + QLatin1Char(' ') + Num(Log.HCO3_m)); break;
        case 3:
            add(Res(6998) + kCRLF + Res(6981), Res(6997) + QLatin1Char(' ') + Num(Log.HCO3_mp) + kCRLF +
                                                   Res(6980) + QLatin1Char(' ') + Num(Log.CO3_mp));
            break;
        default: break;
        }
    }

    // 5. Minor compounds.
    if (!Log.Nebeninhalte_vollst) {
        if (compact)
            CompactAppend(Protocol, 0, Res(7014), Log.fehlend_nebeninhalte);
        else
            add(Res(7009), Res(7008) + QLatin1Char(' ') + Log.fehlend_nebeninhalte);
    }

    if (!compact) {
        // 6. and 7. The ion balance.
        if (Log.Hauptinhalte_vollst == 2) {
            Protocol.append(Res(7001) + QLatin1Char(' ') + Num(Log.Ionenbilanzfehler * 100));
            if (Log.Ionenbilanz_plausi)
                add(Res(7003), Res(7002));
            else
                add(Res(7005), Res(7004));
        } else {
            add(Res(7013), Res(7012));
        }
    }

    // 8. Contradictions, in every mode.
    const auto& check = Log.Karbonat_Subst_Plausi;
    if (!Log.CarbonateChecksPassed() || !Log.Gesamthaerte_plausi) {
        Protocol.append(QString(29, QLatin1Char('_')));
        Protocol.append(Res(7027));
        Protocol.append(QStringLiteral(" "));
    }
    if (compact) return;

    // 9. to 13. Which parameters contradict each other. Mode 1 puts the
    // check's label before a tab, mode 0 on a line of its own.
    const auto contradiction = [&](quint32 Label, const QString& Details) {
        Protocol.append(Res(Label) + (labelled ? QString(kTab) : kCRLF) + Details);
    };
    const QString hco3 = Res(6993) + QLatin1Char(' ') + Num(Log.HCO3_analysed);
    if (!check[1][1] || !check[2][1])
        contradiction(7026, hco3 + kCRLF + Res(6997) + QLatin1Char(' ') + Num(Log.HCO3_mp));
    if (!check[1][2])
        contradiction(7022, Res(6978) + QLatin1Char(' ') + Num(Log.CO3_analysed) + kCRLF + Res(6980) +
                                QLatin1Char(' ') + Num(Log.CO3_mp));
    if (!check[1][3] || !check[2][3])
        contradiction(7025, hco3 + kCRLF + Res(6999) + QLatin1Char(' ') + Num(Log.HCO3_m));
    if (!check[1][4] || !check[2][4])
        contradiction(7024, hco3 + kCRLF + Res(6995) + QLatin1Char(' ') + Num(Log.HCO3_KH));
    if (!Log.Gesamthaerte_plausi) {
        const QString details =
            Res(6991) + QLatin1Char(' ') + Num(Log.Gesamthaerte_fehler * 100) + kCRLF + Res(6992);
        Protocol.append(labelled ? Res(7023) + kTab + details : details);
    }
}
