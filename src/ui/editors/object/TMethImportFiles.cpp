/*
 * Builds the common parts of the import windows and keeps the state of what the user chose. The
 * Add functions create the widgets without texts and return a layout or box that the derived
 * window places. Choose tells how FList and AnDir are to be read, so they change together, and
 * each change here ends in the derived ShowChoice(), which brings label and buttons up to date.
 */
#include "ui/editors/object/TMethImportFiles.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The returned layout has no parent yet; the caller must add it to its own layout. The labels
// already belong to the window.
QHBoxLayout* TMethImportFiles::AddHead(int Image)
{
    auto* head = new QHBoxLayout;
    auto* image = new QLabel(this);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(Image));
    auto* texts = new QVBoxLayout;
    TracingCaption = new QLabel(this);
    TracingCaption->setObjectName(QStringLiteral("TracingCaption"));
    QFont bold = TracingCaption->font();
    bold.setBold(true);
    TracingCaption->setFont(bold);
    LBHelp = new QLabel(this);
    LBHelp->setObjectName(QStringLiteral("LBHelp"));
    LBHelp->setWordWrap(true);
    texts->addWidget(TracingCaption);
    texts->addWidget(LBHelp);
    head->addWidget(image, 0, Qt::AlignTop);
    head->addLayout(texts, 1);
    return head;
}

QGroupBox* TMethImportFiles::AddChoiceBox(QPushButton** Third)
{
    auto* what = new QGroupBox(this);
    what->setObjectName(QStringLiteral("GBWhat"));
    auto* whatLayout = new QVBoxLayout(what);
    LBWhat = new QLabel(what);
    whatLayout->addWidget(LBWhat);
    auto* choices = new QHBoxLayout;
    BTFiles = new QPushButton(what);
    BTFiles->setObjectName(QStringLiteral("BTFiles"));
    BTDir = new QPushButton(what);
    BTDir->setObjectName(QStringLiteral("BTDir"));
    choices->addWidget(BTFiles);
    choices->addWidget(BTDir);
    // The extra button gets neither text, object name nor handler here; the window that asked for
    // it supplies them.
    if (Third) {
        *Third = new QPushButton(what);
        choices->addWidget(*Third);
    }
    whatLayout->addLayout(choices);
    auto* chosen = new QHBoxLayout;
    LBAuswahl = new QLabel(what);
    LBAuswahl->setObjectName(QStringLiteral("LBAuswahl"));
    LBSelected = new QLabel(what);
    LBSelected->setObjectName(QStringLiteral("LBSelected"));
    chosen->addWidget(LBAuswahl);
    chosen->addWidget(LBSelected, 1);
    whatLayout->addLayout(chosen);
    return what;
}

QHBoxLayout* TMethImportFiles::AddFootButtons()
{
    auto* buttons = new QHBoxLayout;
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(ButtonHelp);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    // Cancel is the one button connected here; what OK does is left to the derived window.
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

QString TMethImportFiles::ChosenFilesText() const
{
    // The first file stands for the whole list: a.txt and b.txt show as "a.txt  ...", and so does
    // a.txt alone. Choose 1 with an empty list falls through to the text for nothing chosen.
    if (Choose == 1 && !FList.isEmpty()) return FList.first() + QStringLiteral("  ...");
    if (Choose == 2) return AnDir;
    return GetResString(2454);
}

void TMethImportFiles::ChooseFiles(const QString& Filter, const QString& DialogKey)
{
    QString file;
    QStringList files;
    // A cancelled dialog or an empty result leaves the earlier FList and Choose as they were.
    if (ExecuteOpenFilesDialog(Filter, file, DialogKey, &files, ofno_AllowMultiSelect) && !files.isEmpty()) {
        FList = files;
        Choose = 1;
    }
    ShowChoice();
}

void TMethImportFiles::ImportDone(quint32 Caption)
{
    ShowMessageDlg(GetResString(2456), GetResString(Caption), mtInformation);
    // AnDir is kept, so a later folder choice can start from the last folder.
    FList.clear();
    Choose = 0;
    ShowChoice();
}
