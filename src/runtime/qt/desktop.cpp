/*
 * Runs the main window and the loop in which the program's procedures execute. Menu items and
 * post() only queue a procedure; run() takes them off one at a time and calls them. A window
 * opened meanwhile is a Frame that puts itself on the frames_ stack, and tool clicks, activation
 * and close requests go to the one at its back. wait() hands control to Qt until wake() ends its
 * loop. Closing down is spread over successive waits, each asking the top window to close, and
 * run() returns once control is back in its loop.
 */
#include "runtime/qt/desktop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <utility>

#include "runtime/qt/frame.h"
#include "runtime/qt/look.h"
#include "runtime/qt/printing.h"
#include "runtime/qt/text.h"
#include "runtime/store/database.h"
#include "runtime/system/paths.h"
#include "runtime/ui/window.h"

namespace cuvela::qt {
namespace {

struct ToolButton {
  Tool tool;
  Icon icon;
  const char* name;
  // An empty text leaves the action without a shortcut.
  const char* key;
  bool startsGroup = false;
};

constexpr ToolButton toolButtons[] = {
    {Tool::First, Icon::First, "Primero", "Alt+Home"},
    {Tool::PageUp, Icon::PageUp, "Página anterior", "Alt+PgUp"},
    {Tool::Previous, Icon::Previous, "Anterior", "Alt+Left"},
    {Tool::Locate, Icon::Search, "Buscar", ""},
    {Tool::Next, Icon::Next, "Siguiente", "Alt+Right"},
    {Tool::PageDown, Icon::PageDown, "Página siguiente", "Alt+PgDown"},
    {Tool::Last, Icon::Last, "Último", "Alt+End"},
    {Tool::Select, Icon::Select, "Seleccionar", "", true},
    {Tool::Insert, Icon::Add, "Agregar", "Alt+Ins"},
    {Tool::Change, Icon::Change, "Cambiar", ""},
    {Tool::Delete, Icon::Delete, "Borrar", ""},
    {Tool::Ditto, Icon::Ditto, "Copiar del último registro guardado", "Ctrl+'", true},
    {Tool::Help, Icon::Help, "Ayuda", ""},
};

QMessageBox::Icon iconOf(Sign sign) {
  switch (sign) {
    case Sign::Exclamation: return QMessageBox::Warning;
    case Sign::Question: return QMessageBox::Question;
    case Sign::Information: return QMessageBox::Information;
    case Sign::Stop: return QMessageBox::Critical;
    case Sign::None: break;
  }
  return QMessageBox::NoIcon;
}

/// Widens a message box until its title bar can show the whole title, in the bold face that title bars often use.
void keepTitleWhole(QMessageBox& box) {
  constexpr int titleBarButtons = 120;  // the icon, the close box and their margins
  QFont bold = box.font();
  bold.setBold(true);
  const int wanted = QFontMetrics{bold}.horizontalAdvance(box.windowTitle()) + titleBarButtons;
  // A zero-height row across all columns makes the layout itself demand the width: a title 300
  // pixels wide asks for 420.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem{wanted, 0, QSizePolicy::Minimum}, grid->rowCount(), 0, 1, grid->columnCount());
  }
}

Desktop* current = nullptr;

}  // namespace

Desktop* currentDesktop() { return current; }

// As the first base class of Desktop, this is constructed before QMainWindow.
LookInPlace::LookInPlace() { applyLook(); }

Desktop::Desktop() {
  auto* desk = new QWidget{this};
  QPalette colours = desk->palette();
  // The frames inherit this palette and paint themselves with the Window role, so the desk's
  // colour goes into another role.
  colours.setColor(QPalette::Dark, QColor{0xC9, 0xD2, 0xDA});
  desk->setPalette(colours);
  desk->setBackgroundRole(QPalette::Dark);
  desk->setAutoFillBackground(true);
  setCentralWidget(desk);
  // QMainWindow's own context menu would let the user hide the toolbar.
  setContextMenuPolicy(Qt::NoContextMenu);
  setWindowIcon(iconOf(Icon::Document));
  resize(1366, 700);
  addTools();

  connect(qApp, &QApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    // Activation is passed on only while wait() is in its loop; at other times it is dropped.
    if (state != Qt::ApplicationActive || frames_.empty() || !waiting_) return;
    frames_.back()->model().send({Event::Type::Activated});
  });
  qApp->installEventFilter(this);
  cuvela::setScreen(this);
  cuvela::setPress(&pagePress());
  current = this;
}

// The body runs before the base classes are destroyed, so the global pointers are cleared while
// the object is still whole.
Desktop::~Desktop() {
  current = nullptr;
  cuvela::setPress(nullptr);
  cuvela::setScreen(nullptr);
}

void Desktop::addTools() {
  QToolBar* bar = addToolBar("Registro");
  bar->setMovable(false);
  bar->setIconSize({18, 18});
  toolMenu_ = menuBar()->addMenu("Registro");
  for (const ToolButton& button : toolButtons) {
    if (button.startsGroup) bar->addAction(toolMenu_->addSeparator());
    // Menu and toolbar share this one action, so showTools() updates both at once.
    QAction* action = tools_[button.tool] = toolMenu_->addAction(iconOf(button.icon), button.name);
    action->setShortcut(QKeySequence{button.key});
    bar->addAction(action);
    connect(action, &QAction::triggered, [this, tool = button.tool] {
      // The top window is looked up at the moment of the click, since the stack changes after this
      // connection is made.
      if (!frames_.empty()) frames_.back()->model().send({Event::Type::Tool, nullptr, tool});
    });
  }
  showTools();
}

void Desktop::showTools() {
  for (const auto& [tool, action] : tools_) {
    // With no window open, every tool gets the state of a default ToolState.
    const ToolState state = frames_.empty() ? ToolState{} : frames_.back()->model().toolState(tool);
    action->setEnabled(state.enabled);
    action->setToolTip(toQt(state.tip));
  }
}

void Desktop::setMenus(const std::vector<MenuItem>& menus) {
  // In place of the menus set before, whose actions may call a program that is gone.
  for (QAction* menu : menus_) delete menu->menu();
  // Each entry was the action owned by its QMenu, so deleting the menus left these pointers
  // dangling.
  menus_.clear();
  for (const MenuItem& item : menus) {
    auto* menu = new QMenu{toQt(item.caption), this};
    addItems(*menu, item.items);
    // Inserting before the tool menu keeps these menus to its left, in the order given.
    menus_.push_back(menuBar()->insertMenu(toolMenu_->menuAction(), menu));
    menus_.back()->setProperty("caption", menu->title());
  }
}

void Desktop::addItems(QMenu& menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    // The caption is tested first, so an item without one becomes a separator even if it has items
    // of its own.
    if (item.caption.empty()) {
      menu.addSeparator();
    } else if (!item.items.empty()) {
      addItems(*menu.addMenu(toQt(item.caption)), item.items);
    } else {
      menu.addAction(toQt(item.caption), [this, procedure = item.action] { post(procedure); });
    }
  }
}

void Desktop::enableMenus(bool enabled) {
  // The tool menu is not in menus_, so it stays usable while a procedure runs.
  for (QAction* menu : menus_) {
    menu->setEnabled(enabled);
    // A disabled menu would still take its Alt key from the buttons of the window on top.
    const QString caption = menu->property("caption").toString();
    menu->setText(enabled ? caption : QString{caption}.remove('&'));
  }
}

void Desktop::post(Handler procedure) {
  procedures_.push_back(std::move(procedure));
  wake();
}

void Desktop::run() {
  // The flag is tested only between procedures; those still queued when it is set are not run.
  while (!closingDown_) {
    if (procedures_.empty()) {
      wait({});
      continue;
    }
    const Handler procedure = std::move(procedures_.front());
    procedures_.pop_front();
    // Procedures share their record buffers, so only one runs at a time.
    enableMenus(false);
    // A procedure that the person starts is a new gesture, which may wait for the other stations once more.
    waitForOtherStationsAgain();
    procedure();
    enableMenus(true);
  }
  closingDown_ = false;
}

void Desktop::closeDown() {
  closingDown_ = true;
  // The largest value makes the first comparison in continueClosingDown() succeed at any depth.
  depthAskedToClose_ = SIZE_MAX;
  wake();
}

/// Called whenever the window on top is idle: asks it to close, or gives up when it has been asked and is still there.
bool Desktop::continueClosingDown() {
  if (!closingDown_ || frames_.empty()) return false;
  // The stack must have shrunk since the last request. With three windows, 3 is below SIZE_MAX, so
  // the top one is asked; if it goes, 2 < 3 asks the next, but if it stays, 3 < 3 fails and
  // closing down is abandoned.
  closingDown_ = frames_.size() < std::exchange(depthAskedToClose_, frames_.size());
  if (closingDown_) frames_.back()->model().send({Event::Type::Close});
  return closingDown_;
}

void Desktop::push(Frame& frame) {
  if (!frames_.empty()) frames_.back()->setCovered(true);
  frames_.push_back(&frame);
}

void Desktop::pop() {
  // Frame's destructor calls this, and the back is removed without checking whose it is, so frames
  // must be destroyed in the reverse order of their creation.
  frames_.pop_back();
  if (!frames_.empty()) frames_.back()->setCovered(false);
  showTools();
}

std::unique_ptr<Surface> Desktop::open(Window& window) { return std::make_unique<Frame>(window, *this); }

void Desktop::wait(std::optional<std::chrono::milliseconds> timeout) {
  if (!frames_.empty()) frames_.back()->settle();
  // A zero timeout handles the events already pending and returns, without going on with closing
  // down.
  if (timeout && timeout->count() == 0) return QCoreApplication::processEvents();
  // A close request has just been sent, so the caller gets control back instead of sleeping.
  if (continueClosingDown()) return;
  QEventLoop loop;
  if (timeout) QTimer::singleShot(*timeout, &loop, &QEventLoop::quit);
  waiting_ = &loop;
  loop.exec();
  // The loop is a local, so wake() must not find it after this returns.
  waiting_ = nullptr;
}

void Desktop::wake() {
  // A call made while nothing waits has no effect and is not remembered.
  if (waiting_) waiting_->quit();
}

// Needs at least one button, since the first and last are read unconditionally.
Answer Desktop::ask(const Message& message) {
  QMessageBox box{iconOf(message.sign),
                  message.caption.empty() ? "cuvela" : captionToQt(message.caption),
                  {},
                  QMessageBox::NoButton,
                  this};
  box.setTextFormat(Qt::PlainText);
  box.setText(toQt(message.text).replace('|', '\n'));
  std::map<Answer, QPushButton*> buttons;
  for (const auto& [answer, caption] : message.buttons) {
    buttons[answer] = box.addButton(toQt(caption), QMessageBox::ActionRole);
    buttons[answer]->setProperty("answer", static_cast<int>(answer));
  }
  const auto preferred = buttons.find(message.preferred.value_or(message.buttons.front().answer));
  box.setDefaultButton(preferred != buttons.end() ? preferred->second : buttons[message.buttons.front().answer]);
  // Esc gives the answer that does least.
  for (const Answer answer : {message.buttons.back().answer, Answer::No, Answer::Cancel}) {
    // The last match wins: Cancel if present, otherwise No, otherwise the last button.
    if (buttons.contains(answer)) box.setEscapeButton(buttons[answer]);
  }
  keepTitleWhole(box);
  exec(box);
  // Without a clicked button, the escape button set above supplies the answer.
  return static_cast<Answer>(
      (box.clickedButton() ? box.clickedButton() : box.escapeButton())->property("answer").toInt());
}

std::optional<std::filesystem::path> Desktop::chooseFile(const FileRequest& request) {
  // A kind "Texto" with the pattern "*.txt" gives the filter "Texto (*.txt)".
  QFileDialog dialog{this, toQt(request.title), toQt(toText(request.start)),
                     toQt(concat(request.kind, " (", request.pattern, ")"))};
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // Qt returns paths with forward slashes; make_preferred() turns them into the platform's
  // separators.
  return toPath(dialog.selectedFiles().front().toStdString()).make_preferred();
}

int Desktop::exec(QDialog& dialog) {
  if (!frames_.empty()) frames_.back()->settle();
  // Override cursors form a stack, so the arrow covers a wait cursor set by setBusy() and the
  // restore brings it back.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int result = dialog.exec();
  QApplication::restoreOverrideCursor();
  activateWindow();
  return result;
}

void Desktop::beep() {
  ++beeps_;
  QApplication::beep();
}

void Desktop::setBusy(bool busy) {
  // Each call with true needs a matching call with false, or the wait cursor stays.
  busy ? QApplication::setOverrideCursor(Qt::WaitCursor) : QApplication::restoreOverrideCursor();
}

/// Alt with a key that no button or menu takes types nothing, wherever the focus is: it only beeps.
bool Desktop::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Alt with Ctrl is AltGr on some keyboards, and types such characters as "@".
  const bool withAlt = (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
  // Qt tries shortcuts before it delivers a key press, so a combination that one takes does not
  // get here. Alt alone has no text and passes through.
  if (!withAlt || key->text().isEmpty() || !key->text()[0].isPrint()) return false;
  beep();
  return true;
}

void Desktop::closeEvent(QCloseEvent* event) {
  // The window is never closed by the event itself, so that open windows can refuse first.
  event->ignore();
  closeDown();
}

void Desktop::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Covered frames are refitted too, as each must stay within the desk.
  for (Frame* frame : frames_) frame->fit();
}

}  // namespace cuvela::qt
