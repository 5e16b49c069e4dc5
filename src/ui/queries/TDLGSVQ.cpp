/*
 * Shows what a layer query makes of one record of a layer table, as result lines and as a drawn
 * fill pattern, and lets the user step through the records. A choice in either combo box is kept
 * in static variables, and ShowLayer calculates from these and not from the boxes. A new query
 * refills the classifications before the display is calculated again. Painting is separate:
 * ShowLayer only asks for a repaint, and the paint box then calls RenderPicture and draws the
 * resulting pixmap. The fill functions set FFilling so that their own changes to the boxes are not
 * taken for choices of the user.
 */
#include "ui/queries/TDLGSVQ.h"

#include "core/TY_Resources.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TWO_System.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "ui/queries/FRM_SVQElements.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The paint box: it shows the dialog's picture, drawn anew at each paint.
class TSVQPreviewBox : public QWidget {
public:
    // The dialog is not owned; it is the ancestor of this box and outlives it.
    TSVQPreviewBox(QWidget* Parent, TDLGSVQ* Dialog) : QWidget(Parent), FDialog(Dialog)
    {
        setMinimumSize(120, 160);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Drawn at the current size of the box each time, so a resize needs no handling of its
        // own.
        FDialog->RenderPicture();
        QPainter(this).drawPixmap(0, 0, FDialog->Picture());
    }

private:
    TDLGSVQ* FDialog;
};

// The usual value of PaintSign. It draws nothing without a sign registry, and loads the sign table
// before filling. The 200 by 300 rectangle must agree with the world rectangle set up in
// RenderPicture.
void SignLibraryFill(TQuarvoDC& DC, const TWO_System& World, const TLayerSign& Sign, const QString& SignTable)
{
    TSGN_SgnReg* signs = QuarvoSgnReg();
    if (!signs) return;
    signs->LoadSignLib(SignTable, true);
    signs->DINFillRect(&DC, nullptr, 0, dlogst_auto, true, false, true, nullptr, nullptr, 1, Sign, SignTable,
                       TIntRect{0, 0, 200, 300}, false, QString(), 0, World);
}

}  // namespace

// One value for all dialogs of the running program, so the next dialog opens with the last query.
// Callers assign through the reference; an empty name means that no query is chosen and nothing is
// calculated.
QString& TDLGSVQ::RememberedFile()
{
    static QString file;
    return file;
}

qint16& TDLGSVQ::RememberedClassification()
{
    static qint16 id = 0;
    return id;
}

// The object is held by reference and must outlive the dialog. PaintSign is set early because the
// first painting already needs it.
TDLGSVQ::TDLGSVQ(TYClass_QuarvoObject& Object, const QString& LayerTable, int RecordIndex, qint32 LayerID,
                 QWidget* Parent)
    : TQuarvoDlgForm(Parent), FObject(Object), FLayerTable(LayerTable), FRecordIndex(RecordIndex),
      FLayerID(LayerID)
{
    setObjectName(QStringLiteral("DLGSVQ"));
    setWindowTitle(GetResString(2280) + QLatin1Char(' ') + GetResString(2789));
    resize(587, 358);
    PaintSign = SignLibraryFill;
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(GetResStringColon(4084), this), 0, 0);
    COB_YLQ1 = new QComboBox(this);
    COB_YLQ1->setObjectName(QStringLiteral("COB_YLQ1"));
    layout->addWidget(COB_YLQ1, 1, 0);
    layout->addWidget(new QLabel(GetResStringColon(4392), this), 0, 1);
    COB_YLQ2 = new QComboBox(this);
    COB_YLQ2->setObjectName(QStringLiteral("COB_YLQ2"));
    layout->addWidget(COB_YLQ2, 1, 1);
    layout->addWidget(new QLabel(GetResStringColon(1561), this), 2, 0);
    layout->addWidget(new QLabel(GetResStringColon(1749), this), 2, 1);
    auto* white = new QWidget(this);
    white->setAutoFillBackground(true);
    QPalette palette = white->palette();
    palette.setColor(QPalette::Window, Qt::white);
    white->setPalette(palette);
    auto* whiteLayout = new QVBoxLayout(white);
    whiteLayout->setContentsMargins(2, 2, 2, 2);
    PrevBox1 = new TSVQPreviewBox(white, this);
    PrevBox1->setObjectName(QStringLiteral("PrevBox1"));
    whiteLayout->addWidget(PrevBox1);
    layout->addWidget(white, 3, 0);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    layout->addWidget(ListBox1, 3, 1);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    ButtonPrev = new QToolButton(this);
    ButtonPrev->setObjectName(QStringLiteral("ButtonPrev"));
    ButtonPrev->setText(GetResString(2285));
    ButtonPrev->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    ButtonPrev->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ButtonNext = new QToolButton(this);
    ButtonNext->setObjectName(QStringLiteral("ButtonNext"));
    ButtonNext->setText(GetResString(2286));
    ButtonNext->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    ButtonNext->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ButtonSchicht = new QPushButton(GetResString(2288), this);
    ButtonSchicht->setObjectName(QStringLiteral("ButtonSchicht"));
    ButtonCancel = new QPushButton(GetResString(1659), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(ButtonPrev);
    buttons->addWidget(ButtonNext);
    buttons->addStretch(1);
    buttons->addWidget(ButtonSchicht);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons, 4, 0, 1, 2);
    connect(ButtonPrev, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(ButtonNext, &QToolButton::clicked, this, [this] { Step(1); });
    connect(ButtonSchicht, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Qt sends this signal for changes made by code too. Adding entries to an empty box selects
    // the first one, which without the flag would overwrite the remembered query during filling.
    connect(COB_YLQ1, &QComboBox::currentIndexChanged, this, [this] {
        if (!FFilling) QueryChosen();
    });
    connect(COB_YLQ2, &QComboBox::currentIndexChanged, this, [this] {
        if (!FFilling) ClassificationChosen();
    });
    // Errors while filling leave the lists as far as they got.
    try {
        // The order counts: the classifications are read for the query that FillQueries has just
        // selected.
        FillQueries();
        FillClassifications();
    } catch (const std::exception&) {
        // A fill that throws leaves the flag set, and every later choice would then be ignored.
        FFilling = false;
    }
    ShowLayer();
}

TDLGSVQ::~TDLGSVQ() = default;

// Lists the queries and selects the remembered one again, if the cache still has its file.
void TDLGSVQ::FillQueries()
{
    FFilling = true;
    COB_YLQ1->clear();
    TSVQ_LayerQueries* cache = QuarvoLayerQueries();
    if (cache) {
        QStringList entries;
        cache->GetLayerQueriesList(entries);
        // Sorting breaks the link between a row and its position in FileNames, so the row is found
        // by the number in its text. A file at position 2 is selected through the entry numbered
        // 2, wherever that was sorted to.
        entries.sort(Qt::CaseInsensitive);
        COB_YLQ1->addItems(entries);
        int position = -1;
        for (int i = 0; i < cache->FileNames.size(); ++i)
            if (cache->FileNames.at(i).compare(RememberedFile(), Qt::CaseInsensitive) == 0) position = i;
        // Takes back the automatic selection of the first entry, so that a query which is not
        // remembered does not look chosen.
        COB_YLQ1->setCurrentIndex(-1);
        // The test for a position of at least 0 keeps a file that was not found, -1, from matching
        // an entry without a number, which also gives -1.
        for (int i = 0; position >= 0 && i < COB_YLQ1->count(); ++i)
            if (SVQEntryNumber(COB_YLQ1->itemText(i)) == position) COB_YLQ1->setCurrentIndex(i);
    }
    FFilling = false;
}

// Without a chosen query the list stays empty. Otherwise the remembered number is looked for among
// the new entries, so a classification stays selected when the next query has one with the same
// number.
void TDLGSVQ::FillClassifications()
{
    FFilling = true;
    COB_YLQ2->clear();
    TSVQ_LayerQueries* cache = QuarvoLayerQueries();
    if (cache && COB_YLQ1->currentIndex() >= 0) {
        QStringList entries;
        cache->GetOperations(COB_YLQ1->currentText(), glqo_class, entries, qlcb_all);
        entries.sort(Qt::CaseInsensitive);
        COB_YLQ2->addItems(entries);
        COB_YLQ2->setCurrentIndex(-1);
        for (int i = 0; i < COB_YLQ2->count(); ++i)
            if (SVQEntryNumber(COB_YLQ2->itemText(i)) == RememberedClassification())
                COB_YLQ2->setCurrentIndex(i);
    }
    FFilling = false;
}

// The refill sends no choice because of FFilling, so ClassificationChosen is called here. It must
// come last: it stores what the refilled box now shows, -1 if nothing matched, and updates the
// display.
void TDLGSVQ::QueryChosen()
{
    TSVQ_LayerQueries* cache = QuarvoLayerQueries();
    RememberedFile() = cache ? cache->GetIndexFileName(COB_YLQ1->currentText()) : QString();
    FillClassifications();
    ClassificationChosen();
}

void TDLGSVQ::ClassificationChosen()
{
    // The number in brackets; an entry without one is -1 as a 16-bit value.
    RememberedClassification() =
        qint16(COB_YLQ2->currentIndex() >= 0 ? SVQEntryNumber(COB_YLQ2->currentText()) : -1);
    ShowLayer();
}

// Calculates the current record anew and fills the list; every change of record, query or
// classification ends here.
void TDLGSVQ::ShowLayer()
{
    ListBox1->clear();
    const int count = FObject.TABLES_GetTypeDependedRecordCount(FLayerTable, FLayerID);
    // With 5 records, index 0 turns off the way back and index 4 the way on. With none, index 0
    // turns off both, since 0 is not below -1.
    ButtonPrev->setEnabled(FRecordIndex > 0);
    ButtonNext->setEnabled(FRecordIndex < count - 1);
    // Cleared first, so that a missing record, table or query, or a failed calculation, leaves no
    // pattern from the record before.
    FCalculated = false;
    FSign = TLayerSign();
    const TYClass_Record* record = FObject.TABLES_GetRecord(FLayerTable, FRecordIndex, FLayerID);
    const TYClass_Table* table = FObject.TABLES_FindTable(FLayerTable);
    TSVQ_LayerQueries* cache = QuarvoLayerQueries();
    if (record && table && cache && !RememberedFile().isEmpty()) {
        QStringList result;
        try {
            FCalculated = cache->SVQMain_LayerQueryPreview(RememberedFile(), RememberedClassification(),
                                                           FObject.SVQ_GetLayerQueryInfo(FLayerTable), *table,
                                                           *record, FSignTable, FSign, result);
        } catch (const std::exception&) {
            FCalculated = false;
        }
        // Lines are shown only after a successful calculation, so what a failed one may have
        // gathered is dropped.
        if (FCalculated) ListBox1->addItems(result);
    }
    // This only schedules a paint event; the picture is drawn when that arrives.
    PrevBox1->update();
}

// The index is not checked here. The buttons are the callers, and ShowLayer has turned off the one
// that would leave the range.
void TDLGSVQ::Step(int Delta)
{
    FRecordIndex += Delta;
    ShowLayer();
}

void TDLGSVQ::RenderPicture()
{
    const QSize size = PrevBox1->size();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(PrevBox1->palette().color(QPalette::Window));
    // Without a result or a paint function, the picture is just the background.
    if (FCalculated && PaintSign) {
        TQuarvoImageDC dc(image);
        // The pattern's rectangle centred with a margin of 5 pixels.
        const TWO_System world(0, 0, 200, 300, 5, 5, size.width() - 5, size.height() - 5, true, Center);
        try {
            PaintSign(dc, world, FSign, FSignTable);
        } catch (const std::exception&) {
            // A pattern that cannot be drawn leaves the box empty.
        }
        // Also reached after a failed drawing, and done before the image is turned into the
        // pixmap.
        dc.Finish();
    }
    FPicture = QPixmap::fromImage(image);
}

void TDLGSVQ::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    // Calculated again at each showing, so changes to the records since the dialog was built are
    // included.
    ShowLayer();
}

// Position gives the record to start with and takes the one last shown, but only on acceptance.
// After a cancel it is unchanged, however far the user stepped.
bool ShowLayerQueryPreview(TYClass_QuarvoEditObject& Object, const QString& LayerTable, int& Position,
                           qint32 LayerID)
{
    TDLGSVQ dialog(Object, LayerTable, Position, LayerID, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return false;
    Position = dialog.RecordIndex();
    return true;
}
