// The help viewer: the topic tree, the index and the full-text search on the
// left; the picture of the documented window above the page on the right;
// back, forward, the recently viewed topics, printing and the update.
#pragma once

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TQuarvoHelpSearchTask;
class TY_QuarvoHelp;

// The page view: it serves only the open help package's own files, never a
// file of the disk or the network.
class TQuarvoHelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TQuarvoHelpBrowser(QWidget* Parent = nullptr);
    QVariant loadResource(int Type, const QUrl& Name) override;
};

// The box the window picture is drawn in, fitted to its proportions.
class TQuarvoHelpImageBox : public QWidget {
public:
    explicit TQuarvoHelpImageBox(QWidget* Parent = nullptr) : QWidget(Parent) {}
    QImage Image;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

class TDlg_QuarvoHelp : public QWidget {
    Q_OBJECT
public:
    TDlg_QuarvoHelp();
    ~TDlg_QuarvoHelp() override;

    // Selects the topic (an unknown ID selects the root) and records it.
    void ShowHelp(qint32 HelpClassID);
    // Selects the topic when it has a node; AddHistory says whether it is recorded.
    void TryGoToHelpID(qint32 NewHelpID, bool AddHistory);
    // The shown topic; null when none is.
    TY_QuarvoHelp* SelectedTopic() const;
    // Shows the picture of the documented window (a null image hides the panel).
    void SetClassImage(const QImage& Image);
    // The page with its heading lines (extended title, "Quarvo - Help") and
    // the picture at the end, printed with margins 25/25/20/20 mm.
    void PrintHelpRichEdit(QPrinter& Printer);
    // The topic and all its descendants in one print.
    void PrintChapter(QPrinter& Printer);
    // Whether the splitter may give the picture panel the size.
    bool ImageSplitterCanResize(int NewSize) const;
    bool InFullTextSearch() const { return FInFullTextSearch; }

    QTreeWidget* HelpTV = nullptr;
    QTabWidget* PNSearch = nullptr;
    QWidget* PageSearchTheme = nullptr;
    QWidget* PageSearchRTF = nullptr;
    QLineEdit* EDSearchIndex = nullptr;
    QListWidget* LVIndex = nullptr;
    QLineEdit* EdSearchRTF = nullptr;
    QPushButton* BTSearchRTFStart = nullptr;
    QListWidget* LVRTF = nullptr;
    QProgressBar* FullTextProg = nullptr;
    QWidget* CtlClassPanel = nullptr;
    TQuarvoHelpImageBox* ClassImageBox = nullptr;
    QSplitter* ImageSplitter = nullptr;
    TQuarvoHelpBrowser* FdxREC = nullptr;
    QToolButton* TB_Prev = nullptr;
    QToolButton* TB_Next = nullptr;
    QToolButton* BTThemeHist = nullptr;
    QMenu* MenuThemeHist = nullptr;
    QToolButton* TB_Print = nullptr;
    QToolButton* TB_Update = nullptr;
    QToolButton* TB_Close = nullptr;
    int MaxSplitterSize = 0;

    // Refills the recent-topics menu from the history.
    void MenuThemeHistPopup();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateTree(TY_QuarvoHelp& Topic, QTreeWidgetItem* Parent);
    void HelpTVChange(QTreeWidgetItem* Node);
    void ShowRTF(TY_QuarvoHelp& Topic);
    void PlaceClassImage();
    void SetControlStatus();
    void SelectNode(QTreeWidgetItem* Node);
    void EDSearchIndexChange();
    void BTSearchRTFStartClick();
    void PollSearch();
    void FinishSearch();
    void HelpLinkClick(const QUrl& Link);
    void FormatToPrint(QTextDocument& Document, TY_QuarvoHelp& Topic, bool AddChapterCaption) const;

    QHash<qint32, QTreeWidgetItem*> FNodes;
    bool FAddToHistory = true;
    bool FShowFullTextResults = false;
    bool FInFullTextSearch = false;
    bool FInPrintChapter = false;
    QString FSearchText;
    std::unique_ptr<TQuarvoHelpSearchTask> FSearch;
    QTimer* FSearchPoll = nullptr;
};

// The one viewer: opens it on the topic (56 = the topic recorded last),
// re-creating an existing one with its index text.
void ShowHelpDialog(qint32 HelpClassID);
// Hides a visible viewer, else shows topic 56.
void ToggleHelpDialog();
// The viewer; null before the first ShowHelpDialog.
TDlg_QuarvoHelp* QuarvoHelpDialog();
void FreeHelpDialog();
