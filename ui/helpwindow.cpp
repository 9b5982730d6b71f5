// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helpwindow.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

// The pages are compiled in from help.qrc. When that lands in a static library
// nothing else refers to it, so it is pulled in by name before the first page.
static void initHelpResources() {
  static bool done = false;
  if (!done) {
    done = true;
    Q_INIT_RESOURCE(help);
  }
}

namespace vantrell {
namespace {

constexpr HelpTopic Pages[] = {ContentsTopic, FileMenuTopic, HelpMenuTopic, ScoreReportTopic,
                               AboutTopic};

bool isKnownTopic(int topic) {
  return std::find(std::begin(Pages), std::end(Pages), topic) != std::end(Pages);
}

QUrl topicUrl(int topic) { return QUrl(QStringLiteral("qrc:/help/topic%1.html").arg(topic)); }

// The resource file behind a qrc: address, or an empty string for any other
// address (the help never leaves its own pages).
QString resourceFile(const QUrl& url) {
  if (url.scheme() != QLatin1String("qrc")) return {};
  return QLatin1Char(':') + url.path();
}

bool pageExists(const QUrl& url) {
  const QString file = resourceFile(url);
  return !file.isEmpty() && QFile::exists(file);
}

class HelpWindow final : public QWidget {
 public:
  HelpWindow() {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Vantrell Help"));
    // Only the main window decides when the program ends: an open help window
    // must not keep it running.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 560);

    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    back_ = new QPushButton(QStringLiteral("< &Back"), this);
    forward_ = new QPushButton(QStringLiteral("&Forward >"), this);
    contents->setObjectName(QStringLiteral("btnContents"));
    back_->setObjectName(QStringLiteral("btnBack"));
    forward_->setObjectName(QStringLiteral("btnForward"));
    back_->setEnabled(false);
    forward_->setEnabled(false);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("txtHelp"));
    browser_->setAccessibleName(QStringLiteral("Help page"));
    // Links are followed here, so that only the help's own pages open.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    connect(contents, &QPushButton::clicked, this, [this] { showTopic(ContentsTopic); });
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { follow(link); });
  }

  void showTopic(int topic) {
    QUrl url = topicUrl(isKnownTopic(topic) ? topic : ContentsTopic);
    if (!pageExists(url)) url = topicUrl(ContentsTopic);
    if (pageExists(url)) {
      browser_->setSource(url);
    } else if (browser_->source().isEmpty()) {
      // Without its pages the window still opens, and says so quietly.
      browser_->setHtml(QStringLiteral("<p>The help pages are not available.</p>"));
    }
  }

 private:
  void follow(const QUrl& link) {
    const QUrl target = browser_->source().resolved(link);
    if (pageExists(target)) browser_->setSource(target);
  }

  QTextBrowser* browser_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
};

QPointer<HelpWindow> theWindow;

}  // namespace

void ShowHelpTopic(int topic) {
  // Widgets need a QApplication; without one there is no help to show.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  initHelpResources();
  if (theWindow.isNull()) {
    theWindow = new HelpWindow;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, theWindow.data(),
                     [] { delete theWindow.data(); });
  }
  theWindow->showTopic(topic);
  if (theWindow->isMinimized()) {
    theWindow->showNormal();
  } else {
    theWindow->show();
  }
  theWindow->raise();
  theWindow->activateWindow();
}

}  // namespace vantrell
