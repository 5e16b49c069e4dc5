/*
 * Shows the entries of a report run's change protocol as rows with an icon, the macro text and the
 * message, and counts them by kind. Prepare must run before the dialog is shown: it keeps the
 * pointer to the protocol, sorts and renumbers it, and has FillProtocolList build the rows and the
 * three counters. SaveLog asks for a file name, hands it to SaveTo, and fills the list again
 * because saving changes the entries' texts. ShowChangeProtocolDialog does all of this in one call
 * and turns the way the dialog was closed into its answer.
 */
#include "ui/publications/Dlg_ShowODTChangeProtocol.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "model/exports/TQuarvoAgsWriter.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/publications/TYCLASS_QuarvoOpenDocumentText.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QStringView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Adds the colon only when the resource text lacks one, so "Errors" and "Errors:" both become
// "Errors: " before the number.
QString WithColon(quint32 ID)
{
    QString s = GetResString(ID);
    if (!s.endsWith(QLatin1Char(':'))) s += QLatin1Char(':');
    return s + QLatin1Char(' ');
}

// The same three icon numbers stand beside the counters in the constructor; change both together.
// Every type other than success and warning gets the error icon, just as FillProtocolList counts
// it as an error.
int IconIndex(TODTMessageType Type)
{
    switch (Type) {
    case odtmet_success: return 364;
    case odtmet_warning: return 420;
    default: return 93;
    }
}

// Doubles inner quotes as CSV readers expect: a"b becomes "a""b".
QString Quoted(const QString& Text)
{
    QString q = Text;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

}  // namespace

TDlg_ShowODTChangeProtocol::TDlg_ShowODTChangeProtocol(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("Dlg_ShowODTChangeProtocol"));
    setModal(true);
    setWindowTitle(GetResString(8393));
    setWindowIcon(QuarvoGlyphPairIcon(138));
    resize(760, 480);
    auto* layout = new QVBoxLayout(this);
    auto* help = new QLabel(GetResString(8395), this);
    help->setObjectName(QStringLiteral("LBHelp"));
    help->setWordWrap(true);
    layout->addWidget(help);
    List = new QTreeWidget(this);
    List->setObjectName(QStringLiteral("LVProtocol"));
    List->setRootIsDecorated(false);
    List->setColumnCount(3);
    List->setHeaderLabels({GetResString(8394), GetResString(5935), GetResString(5768)});
    List->header()->resizeSection(0, 90);
    List->header()->resizeSection(1, 300);
    List->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    layout->addWidget(List, 1);
    // Adds one row of icon and label below the list. The label stays empty until FillProtocolList
    // writes its text and number.
    const auto counter = [&](const char* Name, int Icon) {
        auto* row = new QHBoxLayout;
        auto* icon = new QLabel(this);
        icon->setPixmap(QuarvoGlyphPairIcon(Icon).pixmap(16, 16));
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(Name));
        row->addWidget(icon);
        row->addWidget(label, 1);
        layout->addLayout(row);
        return label;
    };
    LBSuccess = counter("LBSuccess", 364);
    LBWarnings = counter("LBWarnings", 420);
    LBErrors = counter("LBErrors", 93);
    auto* buttons = new QHBoxLayout;
    BTSave = new QPushButton(GetResString(8442), this);
    BTSave->setObjectName(QStringLiteral("BTSave"));
    buttons->addWidget(BTSave);
    buttons->addStretch(1);
    BTOk = new QPushButton(GetResString(3526), this);
    BTOk->setObjectName(QStringLiteral("BTOk"));
    BTOk->setDefault(true);
    BTCancel = new QPushButton(GetResString(1652), this);
    BTCancel->setObjectName(QStringLiteral("BTCancel"));
    buttons->addWidget(BTOk);
    buttons->addWidget(BTCancel);
    layout->addLayout(buttons);
    connect(BTOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BTCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BTSave, &QPushButton::clicked, this, &TDlg_ShowODTChangeProtocol::SaveLog);
}

// The protocol is kept by pointer and must outlive the dialog. Null is allowed and gives an empty
// list with zero counts.
void TDlg_ShowODTChangeProtocol::Prepare(TYClass_ODTChangeProtocols* Protocols, bool Cancelled)
{
    ODTChangeProtocols = Protocols;
    if (Protocols) {
        // Sorting comes first, since the new numbers follow the order it leaves behind.
        Protocols->SortDown(false);
        Protocols->SetSortIDsByOrder();
    }
    BTOk->setEnabled(!Cancelled);
    FillProtocolList();
}

void TDlg_ShowODTChangeProtocol::FillProtocolList()
{
    // The counters start again at zero, so repeated calls, such as the one after saving, do not
    // add up.
    CSuccess = CWarnings = CError = 0;
    List->setUpdatesEnabled(false);
    List->clear();
    for (int i = 0; ODTChangeProtocols && i < ODTChangeProtocols->Count(); ++i) {
        const TYClass_ODTChangeProtocol* e = ODTChangeProtocols->EntryAt(i);
        if (!e) continue;
        auto* item = new QTreeWidgetItem(List);
        item->setIcon(0, QuarvoGlyphPairIcon(IconIndex(e->MessageType())));
        // The type is also kept as a number on the row, so it can be read back without looking at
        // the icon.
        item->setData(0, Qt::UserRole, int(e->MessageType()));
        item->setText(1, e->MakroText());
        item->setText(2, e->ProtocolText());
        switch (e->MessageType()) {
        case odtmet_success: ++CSuccess; break;
        case odtmet_warning: ++CWarnings; break;
        default: ++CError; break;
        }
    }
    List->setUpdatesEnabled(true);
    LBSuccess->setText(WithColon(8396) + QString::number(CSuccess));
    LBWarnings->setText(WithColon(8397) + QString::number(CWarnings));
    LBErrors->setText(WithColon(8398) + QString::number(CError));
}

void TDlg_ShowODTChangeProtocol::SaveTo(const QString& FileName, QChar DecimalPoint)
{
    // A decimal comma takes "," away as separator, so 3,5 stays in one field for programs that use
    // that locale.
    const QChar separator = DecimalPoint == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
    QByteArray bytes;
    for (int i = 0; ODTChangeProtocols && i < ODTChangeProtocols->Count(); ++i) {
        TYClass_ODTChangeProtocol* e = ODTChangeProtocols->EntryAt(i);
        if (!e) continue;
        QString text = e->ProtocolText();
        // The pair goes first; replacing "\n" alone first would leave a stray "\r" in front of the
        // blank.
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // The joined text is written back to the entry, so saving changes the protocol itself and
        // not just the file.
        e->SetProtocolText(text);
        const QString line = Quoted(text) + separator + Quoted(e->MakroText());
        // Walks whole code points, so a character outside the code page gives one "?" even when it
        // takes two UTF-16 units.
        for (char32_t c : QStringView(line).toUcs4()) {
            const int b = QuarvoWindows1252Byte(c);
            bytes += b < 0 ? '?' : char(b);
        }
        bytes += "\r\n";
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing log as it
    // was.
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EQuarvoError::CreateResFmt(1709, {FileName});
}

void TDlg_ShowODTChangeProtocol::SaveLog()
{
    QString file;
    const bool chosen = SelectSaveFile ? SelectSaveFile(file)
                                       : ExecuteSaveDialogFilter(GetResString(4690), file,
                                                                 QStringLiteral("ODTProtocol"), false);
    if (!chosen || file.isEmpty()) return;
    // SaveTo takes a single character, while the locale gives a string; an empty one counts as
    // ".".
    SaveTo(file, QLocale().decimalPoint().isEmpty() ? QLatin1Char('.') : QLocale().decimalPoint().at(0));
    FillProtocolList();
}

bool ShowChangeProtocolDialog(TYClass_ODTChangeProtocols* Protocols, bool Cancelled)
{
    TDlg_ShowODTChangeProtocol dialog(QApplication::activeWindow());
    dialog.Prepare(Protocols, Cancelled);
    dialog.MoveToParentCenter();
    // Cancel, Escape and closing the window all give false.
    return dialog.exec() == QDialog::Accepted;
}
