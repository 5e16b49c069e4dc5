/*
 * Turns the bits of an option word into captions, and lets tree lists and drop-downs carry program
 * values behind the text they show. AddNode stores the key and image of a node under private item
 * roles, and NodeKey, NodeImage and FindKey read them back. The list's itemChanged signal leads to
 * Changed, which passes the key to the owner's Add or Remove. Filling, clearing and sorting hold
 * that path shut, since they raise the same signals as a user's click. The combo box functions
 * store each value under a role of its own and search by it.
 */
#include "ui/model/ModelCheckLists.h"

#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTreeWidgetItem>

#include <algorithm>

namespace {

// The position in the array is the bit number, so an obsolete entry ("veraltet") must keep its
// place or the later captions move to wrong bits. Entries 2 and 7 each run over two source lines:
// adjacent literals without a comma join into one caption.
constexpr const char* kFieldOptionCaptions[] = {
    "Index",
    "Unique - Index (0 muß dann gesetzt sein)",
    " >In Schichtdaten: Dieses Feld wird für Signatur (primär) benutzt >In Stammdaten: enthält "
    "Grundwasserstand gemessen (Symbol=1) >In Meßwerten: Ist das Offsetfeld im Datentyp",
    "Signatur (sekundär), (Grundwasser: Symbol=2)",
    "Signatur (tertiär), (Grundwasser: Symbol=3)",
    "Pflichtfeld (in Tabelleneditoren automatisch)in Masken hängt es von der Maske ab",
    "Dic: Unterscheidung, ob Kombobox (an) oder Feld mit Fragezeichen (aus)",
    "Dic: (Bit 6 aus): an  : es ist nur ein Schlüssel erlaubt aus : es sind mehrere Schlüssel erlaubt (Bit 6 "
    "an) : an  : Lange Texte können editiert werden aus : Lange Texte können nicht editiert werden",
    "veraltet",
    "veraltet",
    "WithoutChangeProtocol (Messwerte) die Änderung dieses Parameter wird nicht protokolliert",
    "veraltet",
    "Zur Laufzeit immer aktiv: negativer Wert zugelassen (Messwerte)",
    "anorganisch (Messwerte)",
    "Schreibsperre (Messwerte) (wenn gesetzt, nur Lesefeld)",
    "veraltet",
    "Einmaliges Editieren (z.B. BarCode-Datenfeld)",
    "Kombo Schlüssel (statt Langname) in DB schreiben",
    "TVQK_SingleNorm Umkodierung des Normtextes während der Eingabe",
    "Eingabevalidierung aus, Verwendung in allen Y1 Zahlenfeldern",
    "Letztes FixedCol-Field",
    "Wert wird in neuen Datensatz übernommen (Messwerte)",
    "Exponent-Anzeige im Editfeld",
    "AlarmFeld, in das ein EventGenerator den Descriptor des auslösenden DatenTyps eintragen kann",
    "AlarmFeld, in das ein EventGenerator den auslösenden Parameter eintragen kann",
};
// Ordered by bit as well: "Schreibsperre" is entry 4 and so belongs to the mask 1 << 4 = 16.
constexpr const char* kTableOptionCaptions[] = {
    "Haupttabelle",
    "SEP-Schichttabelle",
    "Nullbasierte Tiefe für Schichtdaten (ab 0m), Komponenten nicht zulässig",
    "Ausdruck DIN-4022-Formular möglich",
    "Schreibsperre",
    "Versteckte Tabelle",
    "Datensatzlöschsperre",
    "Datensatzeinfügesperre",
    "Schichtdatentabelle mit Komponenten",
    "Historienverwaltung",
    "Daten als Quarvo-Klasse",
    "Daten berechnet, z.B. Schichtenzusmammenfassung",
    "Negative Schichttiefen erlaubt - Auflage bei Bodenhorizonten",
    "Schichtdaten DepthFrom berechnen",
};
constexpr const char* kTableGeometryCaptions[] = {
    "WKT-Feld unterstützt Point",
    "WKT-Feld unterstützt Line",
    "WKT-Feld unterstützt MultiPoint",
    "WKT-Feld unterstützt Polygon",
};

// KeyRole and ImageRole share column 0 of a tree node, so their numbers must differ.
constexpr int KeyRole = Qt::UserRole + 2;
constexpr int ImageRole = Qt::UserRole + 3;
constexpr int ValueRole = Qt::UserRole + 4;

}  // namespace

QString OptionBitsModel::Caption(int Bit) const
{
    // The range check comes before the cast to size_t, which would turn a negative bit into a huge
    // index. The captions hold umlauts and are read as UTF-8.
    return Bit >= 0 && Bit < Count() ? QString::fromUtf8(FCaptions[size_t(Bit)]) : QString();
}

QStringList OptionBitsModel::Captions() const
{
    QStringList out;
    for (const char* c : FCaptions)
        out << QString::fromUtf8(c);
    return out;
}

const OptionBitsModel& OptionBitsModel::FieldOptions()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The model's span merely points at the caption array, which has static lifetime too.
    static const OptionBitsModel model(kFieldOptionCaptions);
    return model;
}

const OptionBitsModel& OptionBitsModel::TableOptions()
{
    static const OptionBitsModel model(kTableOptionCaptions);
    return model;
}

const OptionBitsModel& OptionBitsModel::TableGeometryOptions()
{
    static const OptionBitsModel model(kTableGeometryCaptions);
    return model;
}

CheckListBinding::CheckListBinding(TQuarvoCxTreeList* List) : FList(List)
{
    // The connection has the list as its context and ends with the list, not with the binding. The
    // lambda captures this, so the binding must exist for as long as the list can emit
    // itemChanged.
    QObject::connect(FList, &QTreeWidget::itemChanged, FList,
                     [this](QTreeWidgetItem* Node, int Column) { Changed(Node, Column); });
}

CheckListBinding::~CheckListBinding() = default;

void CheckListBinding::Clear()
{
    const QSignalBlocker block(FList);
    FList->clear();
}

QTreeWidgetItem* CheckListBinding::AddNode(const QString& Text, const QString& Key, int ImageIndex,
                                           bool Checked, TY_Object* Data, bool Enabled)
{
    // The node is in the list from its construction, so each setter below can emit itemChanged.
    // The flag makes Changed ignore these, and a node added as checked does not call Add.
    FFilling = true;
    auto* node = new QTreeWidgetItem(FList);
    node->setText(0, Text);
    node->setData(0, KeyRole, Key);
    node->setData(0, ImageRole, ImageIndex);
    if (ImageIndex >= 0) node->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(ImageIndex));
    node->setFlags((node->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsAutoTristate);
    node->setCheckState(0, Checked ? Qt::Checked : Qt::Unchecked);
    node->setDisabled(!Enabled);
    SetQuarvoItemObject(node, Data);
    FFilling = false;
    return node;
}

void CheckListBinding::Sort()
{
    // Taking a node out passes its ownership to this function until addTopLevelItems hands it
    // back; nothing in between may return early. Signals stay blocked while the list is emptied
    // and refilled.
    const QSignalBlocker block(FList);
    QList<QTreeWidgetItem*> nodes;
    while (FList->topLevelItemCount() > 0)
        nodes << FList->takeTopLevelItem(0);
    std::stable_sort(nodes.begin(), nodes.end(), [](const QTreeWidgetItem* A, const QTreeWidgetItem* B) {
        const int a = A->checkState(0), b = B->checkState(0);
        // Qt::Checked is 2 and Qt::Unchecked 0, so the greater state goes first.
        if (a != b) return a > b;
        return A->text(0).compare(B->text(0), Qt::CaseInsensitive) < 0;
    });
    FList->addTopLevelItems(nodes);
}

QString CheckListBinding::NodeKey(const QTreeWidgetItem* Node)
{
    return Node ? Node->data(0, KeyRole).toString() : QString();
}

int CheckListBinding::NodeImage(const QTreeWidgetItem* Node)
{
    return Node ? Node->data(0, ImageRole).toInt() : -1;
}

QTreeWidgetItem* CheckListBinding::FindKey(const QString& Key) const
{
    // Searches top-level nodes, case-sensitively; of several nodes with the same key the first is
    // returned.
    for (int i = 0; i < FList->topLevelItemCount(); ++i)
        if (NodeKey(FList->topLevelItem(i)) == Key) return FList->topLevelItem(i);
    return nullptr;
}

void CheckListBinding::Changed(QTreeWidgetItem* Node, int Column)
{
    // itemChanged reports any change of an item's data, not just its check mark. Code that alters
    // column 0 of a node outside AddNode must block the signals or let Blocked answer true, or the
    // key is handed out again.
    if (FFilling || Column != 0 || !Node || (Blocked && Blocked())) return;
    const QString key = NodeKey(Node);
    if (Node->checkState(0) == Qt::Checked) {
        if (Add) Add(key);
    } else if (Remove) {
        Remove(key);
    }
}

QString BracketedDescriptor(const QString& Text)
{
    const qsizetype open = Text.indexOf(u'[');
    if (open < 0) return Text;
    const qsizetype close = Text.indexOf(u']', open + 1);
    // For "Layers [T1LAYER]" open is 7 and close 15, so 7 characters from position 8 give
    // "T1LAYER". Without a closing bracket the rest is taken: "Layers [T1" gives "T1".
    return close < 0 ? Text.mid(open + 1) : Text.mid(open + 1, close - open - 1);
}

void AddValueItem(QComboBox* Box, const QString& Text, qint64 Value)
{
    Box->addItem(Text);
    // addItem appends, so the new item is the last one. Adding to an empty box also makes that
    // item current.
    Box->setItemData(Box->count() - 1, Value, ValueRole);
}

void SelectValueItem(QComboBox* Box, qint64 Value)
{
    for (int i = 0; i < Box->count(); ++i)
        if (Box->itemData(i, ValueRole).toLongLong() == Value) {
            // With duplicate values the first item wins.
            Box->setCurrentIndex(i);
            return;
        }
    Box->setCurrentIndex(-1);
}

qint64 SelectedValue(const QComboBox* Box, qint64 Default)
{
    const int i = Box->currentIndex();
    return i < 0 ? Default : Box->itemData(i, ValueRole).toLongLong();
}
