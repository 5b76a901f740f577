#include "platform/qt_host.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QSpacerItem>
#include <QThread>
#include <QTime>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include "platform/sound_player.h"

namespace bj {

QtHost::QtHost(QString program_folder)
    : folder_(program_folder.isEmpty() ? QCoreApplication::applicationDirPath()
                                       : std::move(program_folder)),
      sounds_(std::make_unique<SoundPlayer>(QDir(folder_).filePath("sounds").toStdString())),
      random_(std::random_device{}()) {
#ifdef BJ_TRY_OUT
    // A build for trying the game out (cmake -DBJ_TRY_OUT=ON) takes its first
    // draws from BRAMBLEJACK_DRAWS="6,3,6,9": each is kept within the draw's range.
    for (const QString& part : qEnvironmentVariable("BRAMBLEJACK_DRAWS").split(',')) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (ok) rigged_.push_back(v);
    }
#endif
}

QtHost::~QtHost() = default;

void QtHost::PlaySound(SoundId sound) {
    sounds_->Play(SoundFile(sound));
}

void QtHost::WidenForTitle(QMessageBox& box) {
    // A box is as wide as its text; a title longer than the text would be cut by
    // the title bar. The title bar's font is the window manager's: allow for a
    // bold one somewhat larger than ours, and for the icon and buttons beside it.
    QFont title_font = box.font();
    title_font.setBold(true);
    const int title = QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) * 5 / 4;
    constexpr int kTitleBarExtras = 120;
    // A message box sizes itself from its layout; a spacer as wide as needed
    // across the whole grid is the way to widen it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            new QSpacerItem(title + kTitleBarExtras, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
}

MsgResult QtHost::MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                             MsgIcon icon) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    switch (icon) {
        case MsgIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
    }
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.setWindowModality(Qt::ApplicationModal);
    WidenForTitle(box);
    const int answer = box.exec();
    if (buttons == MsgButtons::Ok) return MsgResult::Ok;
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

void QtHost::OpenUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

double QtHost::SecondsSinceMidnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void QtHost::Block(int ms) {
    // Deliberately on the GUI thread: the game's pauses handle no events.
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

int QtHost::Random(int n) {
    if (!rigged_.empty()) {
        const int v = rigged_.front();
        rigged_.pop_front();
        return v < 1 ? 1 : v > n ? n : v;
    }
    if (n <= 1) return 1;
    return std::uniform_int_distribution<int>(1, n)(random_);
}

void QtHost::Quit() {
    // Queued, so the running handler finishes first.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void QtHost::SetStayOnTop(QWidget& window, bool on) {
    const Qt::WindowFlags flags = window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    if (flags == window.windowFlags()) return;
    if (QWindow* handle = window.windowHandle()) {
        // Tell the window system directly: QWidget::setWindowFlags would hide and
        // re-create the window.
        window.overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window.setWindowFlags(flags);
    }
}

bool QtHost::KeepOnTop(Form& form, bool on) {
    if (!lookup_) return false;
    QWidget* w = lookup_(form);
    if (!w) return false;
    SetStayOnTop(*w, on);
    return true;
}

std::optional<std::string> QtHost::RegistryValue(const std::string& key, const std::string& value) {
    const QString path = QDir(folder_).filePath("registry.ini");
    if (!QFileInfo::exists(path)) return std::nullopt;
    QSettings ini(path, QSettings::IniFormat);
    // A registry path's backslashes are INI subsection separators.
    ini.beginGroup(QString::fromStdString(key).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QVariant v = ini.value(QString::fromStdString(value));
    ini.endGroup();
    if (!v.isValid()) return std::nullopt;
    return v.toString().toStdString();
}

bool QtHost::StartProgram(const std::string& path) {
    return QProcess::startDetached(QString::fromStdString(path), {});
}

std::string QtHost::ProgramFolder() {
    return folder_.toStdString();
}

}  // namespace bj
