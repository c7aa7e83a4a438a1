#include "menus/load_dialog.h"

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <array>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QThread>

#include "core/flight.h"
#include "core/language.h"
#include "core/random.h"
#include "drawing/comfort.h"
#include "drawing/fonts.h"
#include "drawing/picture_store.h"
#include "drawing/scale.h"
#include "floor/floor_view.h"
#include "interaction/saving.h"
#include "panels/caption_bar.h"
#include "panels/held_inside.h"
#include "panels/message_box.h"
#include "story/chapters.h"
#include "story/hints.h"
#include "world/builder.h"
#include "world/room_names.h"
#include "world/room_view.h"

namespace bramble {

namespace {

// The body's size and the preview's column, in twips. The list and the
// Load button keep their left column; the list grows down to the button.
// The story so far stands under the picture, room enough for the longest.
constexpr int kBodyWidth = 8415, kBodyHeight = 7320;
constexpr int kPreviewLeft = 3495, kPreviewWidth = 4800;
constexpr int kPictureTop = 1080, kPictureHeight = 3600;  // 4:3, as the floor's picture
constexpr int kRecapTop = kPictureTop + kPictureHeight + 120, kRecapHeight = 2400;

// "Saved 13 December 2026, 14:05": in the language played, ordered as the
// player's country writes it where that language has a way for that
// country (else as it is written where it is most spoken, and English as
// the British do), with the player's own clock, 12 or 24 hours. The
// weekday only lengthens the line.
QString savedWhen(const QDateTime& when)
{
    // The desktop's country and clock; with a language other than the
    // desktop's, that language in the desktop's country (UseLanguage).
    const QLocale mine;
    const QLocale::Language language = QLocale::codeToLanguage(CurrentLanguage());
    QLocale written(language, mine.territory());
    if (written.territory() != mine.territory() || written.language() != language)
        written = language == QLocale::English ? QLocale(QLocale::English, QLocale::UnitedKingdom) : QLocale(language);
    QString date = written.dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("^dddd[\\s,.]*|[\\s,]*dddd$"));
    date.remove(weekday);
    // Seconds only lengthen it too; some short formats (C's) carry them.
    QString time = mine.timeFormat(QLocale::ShortFormat);
    static const QRegularExpression seconds(QStringLiteral("[:.]ss?"));
    time.remove(seconds);
    //: The Load Game dialog's preview: when a save was made. %1 is the
    //: date, %2 the time of day. One line.
    return QCoreApplication::translate("bramble::LoadDialog", "Saved %1, %2")
        .arg(written.toString(when.date(), date), written.toString(when.time(), time));
}

// A name as the list shows it: a control character that a name may hold
// is shown by its picture, never acted on.
QString shownName(const QString& player)
{
    QString shown;
    for (QChar c : player) {
        if (c.unicode() < 0x20)
            shown += QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7f)
            shown += QChar(0x2421);
        else if (!c.isPrint() && !c.isSurrogate() && c.unicode() != 0xFEFF)
            shown += QChar::ReplacementCharacter;
        else
            shown += c;
    }
    return shown;
}

constexpr int kFileRole = Qt::UserRole;

// The thread that lists the folder gives way to the window's: on a busy
// machine a key in the dialog is answered before the next file is read.
void YieldToTheWindow()
{
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
}

// The list of saves. The keys that move through it choose the row they
// reach, as a click does: Qt's own list moves a current row that is not
// chosen, so that Load did nothing and the preview stayed empty. Tab into
// the list chooses the row it lands on.
class SaveList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // With no current row yet, Qt's list would take End to the first.
        if (event->key() == Qt::Key_End && !currentItem() && count() > 0) {
            setCurrentRow(count() - 1);
            return;
        }
        QListWidget::keyPressEvent(event);
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            chooseCurrent();
            break;
        default:
            break;
        }
    }
    void focusInEvent(QFocusEvent* event) override
    {
        const bool hadCurrent = currentItem() != nullptr;
        QListWidget::focusInEvent(event);
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
            chooseCurrent();
        else if (!hadCurrent)
            // Qt marks the first row as current when the dialog opens; the
            // first key down the list would then skip it.
            selectionModel()->clearCurrentIndex();
    }

private:
    void chooseCurrent()
    {
        if (QListWidgetItem* item = currentItem(); item && !item->isSelected())
            item->setSelected(true);
    }
};

QLabel* previewLine(QWidget* parent, QRect place, Bgr colour, QFont font)
{
    auto* label = new QLabel(parent);
    // A reason may name the file, which is the player's name: shown as typed.
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Legible(FromBgr(colour)));
    label->setPalette(pal);
    label->setFont(font);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

}  // namespace

LoadDialog::LoadDialog(const QString& saveDir, QWidget* parent)
    // Its caption, with a close control and nothing else, is its own: a
    // window manager's frame would add a minimise control.
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), dir_(saveDir)
{
    setWindowIcon(PictureStore::instance().windowIcon(QStringLiteral("title")));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // At the size of the menu that opens it, and its boxes too; larger
    // text makes the whole dialog larger, so that nothing in it is cut.
    SetWindowScale(this, WindowScale(parent));
    const Scale s = DialogScale(parent, QSize(kBodyWidth, kBodyHeight));
    setFont(s.font(8));
    QWidget* body = DrawnFrame(this, s.size(kBodyWidth, kBodyHeight), true, s);

    files_ = new SaveList(body);
    files_->setGeometry(s.rect(120, 120, 3255, kBodyHeight - 630));
    files_->setSelectionMode(QAbstractItemView::SingleSelection);
    // One line a name: the list lays out a hundred thousand rows without
    // measuring each.
    files_->setUniformItemSizes(true);

    load_ = new QPushButton(body);
    load_->setGeometry(s.rect(2400, kBodyHeight - 435, 975, 375));
    // Never the dialog's default: the pad's pointer starts on the list.
    load_->setAutoDefault(false);
    connect(load_, &QPushButton::clicked, this, &LoadDialog::load);
    // A double-click on a file is the same as choosing it and pressing Load;
    // so are Enter and the keypad's Enter (keyPressEvent).
    connect(files_, &QListWidget::itemDoubleClicked, this, &LoadDialog::load);

    chapter_ = previewLine(body, s.rect(kPreviewLeft, 120, kPreviewWidth, 300), 0x00FF8080, s.font(10, true));
    room_ = previewLine(body, s.rect(kPreviewLeft, 420, kPreviewWidth, 300), 0x00FFC0C0, s.font(9.5));
    saved_ = previewLine(body, s.rect(kPreviewLeft, 720, kPreviewWidth, 270), 0x00FFC0C0, s.font(8));
    picture_ = new QLabel(body);
    picture_->setGeometry(s.rect(kPreviewLeft, kPictureTop, kPreviewWidth, kPictureHeight));
    // The note and its reason stand in the middle of the empty picture.
    note_ = previewLine(body, s.rect(kPreviewLeft + 240, kPictureTop + 1320, kPreviewWidth - 480, 300), 0x00FF8080,
                        s.font(9, true));
    note_->setAlignment(Qt::AlignCenter);
    reason_ = previewLine(body, s.rect(kPreviewLeft + 240, kPictureTop + 1680, kPreviewWidth - 480, 900), 0x00FFC0C0,
                          s.font(8));
    reason_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    reason_->setWordWrap(true);
    note_->setWordWrap(true);
    for (QLabel* line : {chapter_, room_, saved_})
        line->setWordWrap(true);
    headAt_ = {chapter_->geometry(), room_->geometry(), saved_->geometry()};
    noteAt_ = note_->geometry();
    reasonAt_ = reason_->geometry();
    recap_ = previewLine(body, s.rect(kPreviewLeft, kRecapTop, kPreviewWidth, kRecapHeight), 0x00FFFFFF, s.font(8));
    recap_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    recap_->setWordWrap(true);
    pictureAt_ = picture_->geometry();
    recapAt_ = recap_->geometry();

    // Keyboard and mouse both move the current item and its selection;
    // either change brings the preview along.
    connect(files_, &QListWidget::currentItemChanged, this, &LoadDialog::showPreview);
    connect(files_, &QListWidget::itemSelectionChanged, this, &LoadDialog::showPreview);
    filling_.setSingleShot(true);
    filling_.setInterval(0);
    connect(&filling_, &QTimer::timeout, this, &LoadDialog::fill);
    retranslate();
    CentreOnScreen(this);
    HoldInside(this, HeldAs::Modal);

    // The players, by name, as the lister finds them; each item keeps its
    // file. The hand-overs are queued to this dialog, whose destructor
    // waits for the lister before anything of it goes.
    lister_ = QThread::create([this] {
        YieldToTheWindow();
        ListSaves(
            dir_,
            [this](QList<SaveEntry> saves) {
                QMetaObject::invokeMethod(this, [this, saves = std::move(saves)] { addSaves(saves); },
                                          Qt::QueuedConnection);
            },
            stopListing_);
        QMetaObject::invokeMethod(this, &LoadDialog::endListing, Qt::QueuedConnection);
    });
    lister_->setParent(this);
    lister_->start();
}

LoadDialog::~LoadDialog()
{
    stopListing_ = true;
    lister_->wait();
}

void LoadDialog::retranslate()
{
    //: The Load Game dialog's caption, drawn in its own frame.
    setWindowTitle(tr("Load Game"));
    //: What a screen reader calls the Load Game dialog's list of players.
    files_->setAccessibleName(tr("Saved games"));
    //: The Load Game dialog's button under the list: loads the chosen save.
    //: A short word: the button is about a quarter of the list wide.
    load_->setText(tr("Load"));
    // The preview says what it says again, in the new words.
    previewed_.reset();
    showPreview();
}

void LoadDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void LoadDialog::addSaves(const QList<SaveEntry>& saves)
{
    waiting_.append(saves);
    if (!filling_.isActive())
        filling_.start();
}

void LoadDialog::fill()
{
    // The rows found go in a slice at a time, each slice one insertion for
    // the list (and for a screen reader), and no more slices than fit in a
    // small part of a frame: a key pressed meanwhile waits for one slice at
    // most, never for the whole folder.
    constexpr int kSliceRows = 256;
    constexpr qint64 kFillNsPerTurn = 4'000'000;
    QElapsedTimer spent;
    spent.start();
    while (waited_ < waiting_.size() && spent.nsecsElapsed() < kFillNsPerTurn) {
        const qsizetype end = std::min(waiting_.size(), waited_ + kSliceRows);
        QStringList names;
        names.reserve(end - waited_);
        for (qsizetype i = waited_; i < end; ++i)
            names << shownName(waiting_[i].player);
        const int row = files_->count();
        files_->insertItems(row, names);
        {
            // The file each row stands for is no view's business: no view
            // hears of it.
            const QSignalBlocker quiet(files_->model());
            for (qsizetype i = waited_; i < end; ++i)
                files_->item(row + int(i - waited_))->setData(kFileRole, waiting_[i].fileName);
        }
        waited_ = end;
    }
    if (waited_ == waiting_.size()) {
        waiting_.clear();
        waited_ = 0;
        if (found_)
            listing_ = false;
    } else {
        filling_.start();  // the rest after whatever input has come
    }
    showHint();
}

void LoadDialog::endListing()
{
    found_ = true;
    if (waiting_.isEmpty())
        listing_ = false;
    showHint();
}

void LoadDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    // A dim frame keeps the picture's place while it is empty.
    QColor dim = kFrameColour;
    dim.setAlpha(110);
    p.setPen(dim);
    p.drawRect(QRect(picture_->mapTo(this, QPoint(0, 0)), picture_->size()).adjusted(-1, -1, 0, 0));
}

void LoadDialog::keyPressEvent(QKeyEvent* event)
{
    // The list has had its say (it moves the choice) and passes these on.
    // On the list or on Load itself, Enter presses Load: the dialog's only
    // button is the focused one where any is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        load_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::optional<QString> LoadDialog::chosen() const
{
    const QListWidgetItem* item = files_->currentItem();
    if (!item || !item->isSelected())
        return std::nullopt;
    return item->data(kFileRole).toString();
}

void LoadDialog::showHint()
{
    if (chosen())
        return;
    //: The Load Game dialog, in the middle of the empty preview: the saves
    //: are listed, none is chosen yet. One line in a 4:3 picture's width.
    const QString choose = tr("Choose a saved game to see where it stands.");
    //: The Load Game dialog, in the middle of the empty preview, while the
    //: save folder is still being read. One line.
    const QString looking = tr("Looking for saved games...");
    //: The Load Game dialog, in the middle of the empty preview: there is
    //: no save at all. One line.
    const QString none = tr("No game has been saved yet.");
    note_->setText(files_->count() ? choose : listing_ ? looking : none);
    placeNote();
}

int LoadDialog::placeHead()
{
    int pushed = 0;
    for (std::size_t i = 0; i < headAt_.size(); ++i) {
        QLabel* line = std::array{chapter_, room_, saved_}[i];
        const QRect made = headAt_[i];
        const int high = std::max(made.height(), line->heightForWidth(made.width()));
        line->setGeometry(made.x(), made.y() + pushed, made.width(), high);
        pushed += high - made.height();
    }
    return pushed;
}

void LoadDialog::placeNote()
{
    // A note longer than its line (a language longer than English) wraps,
    // and the reason moves down under it.
    note_->resize(noteAt_.width(), std::max(noteAt_.height(), note_->heightForWidth(noteAt_.width())));
    reason_->move(reasonAt_.topLeft() + QPoint(0, note_->height() - noteAt_.height()));
}

void LoadDialog::showPreview()
{
    // The same choice that Load would take.
    const std::optional<QString> choice = chosen();
    const QString name = choice.value_or(QString());
    if (previewed_ == name)
        return;  // one click changes both the current item and the selection
    previewed_ = name;

    for (QLabel* label : {chapter_, room_, saved_, note_, reason_, recap_})
        label->clear();
    picture_->clear();
    if (!choice) {
        showHint();
        return;
    }
    // Read again when chosen: the file may have changed since the listing.
    QString why;
    const std::optional<StoryState> story = ReadSaveFile(dir_, name, &why);
    if (!story) {
        //: The Load Game dialog, in the middle of the preview of a damaged
        //: save; the reason why shows under it. One line.
        note_->setText(tr("This save cannot be read."));
        reason_->setText(why);
        placeNote();
        return;
    }
    chapter_->setText(ChapterTitle(story->CurrentPart));
    room_->setText(RoomName(story->CurrentRoom));
    saved_->setText(savedWhen(QFileInfo(QDir(dir_).filePath(name)).lastModified()));
    recap_->setText(StorySoFar(*story).join(QLatin1Char('\n')));
    // A long story so far takes room from the picture above it, up to half
    // of it, rather than running off the dialog's foot; the picture keeps
    // the floor's 4:3 and its middle.
    const int over = std::clamp(recap_->heightForWidth(recapAt_.width()) - recapAt_.height(), 0, pictureAt_.height() / 2);
    // So do the lines over it where one needs a second row (a language
    // longer than English).
    const int pushed = placeHead();
    QRect picture = pictureAt_;
    if (over + pushed > 0) {
        const int thirds = (pictureAt_.height() - over - pushed) / 3;
        picture.setSize(QSize(4 * thirds, 3 * thirds));
        picture.moveLeft(pictureAt_.center().x() - picture.width() / 2);
        picture.moveTop(pictureAt_.top() + pushed);
    }
    picture_->setGeometry(picture);
    recap_->setGeometry(recapAt_.adjusted(0, -over, 0, 0));
    update();  // the picture's frame

    // The room as the game will open it. Only the leprechaun's cell comes
    // from the generator; a fixed one keeps a file's preview the same.
    GameState g;
    static_cast<StoryState&>(g) = *story;
    Random random;
    BuildWorld(g, random);
    const RoomView view = ComputeRoomView(g, g.CurrentRoom);
    picture_->setPixmap(QPixmap::fromImage(FloorView::renderRoom(view, picture_->size(), devicePixelRatioF())));
}

void LoadDialog::load()
{
    const std::optional<QString> choice = chosen();
    if (!choice || loaded_)
        return;  // nothing chosen: nothing happens
    QString why;
    std::optional<StoryState> story = ReadSaveFile(dir_, *choice, &why);
    if (!story) {
        const Refusal refusal = NotLoaded(*choice, why);
        AskBox(this, refusal.text, refusal.title, Buttons::Ok);
        return;
    }
    loaded_ = std::move(story);
    accept();
}

}  // namespace bramble
