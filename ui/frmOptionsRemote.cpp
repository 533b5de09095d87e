// The options dialog's "Télécommande" tab: its controls, filled from and stored to the remote's preferences.
#include "frmOptionsRemote.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include "uRemote.h"
#include "uRemotePrefs.h"
#include "uRes.h"

namespace {

// Adds one row to Layout with the caption stretching on the left and an 80-pixel spin box limited
// to Min..Max on the right. The caption is the box's buddy, so the caption's mnemonic moves focus
// to the box. The box and caption become children of whatever widget owns Layout.
QSpinBox* AddSpin(QVBoxLayout* Layout, const QString& Name, int Min, int Max, const QString& Caption) {
  auto* Row = new QHBoxLayout;
  auto* Label = new QLabel(Caption);
  Row->addWidget(Label, 1);
  auto* S = new QSpinBox;
  S->setObjectName(Name);
  S->setRange(Min, Max);
  S->setFixedWidth(80);
  Label->setBuddy(S);
  Row->addWidget(S);
  Layout->addLayout(Row);
  return S;
}

// The first IPv4 address of this machine other than loopback, for the page's address on the network.
QString LanAddress() {
  // If getifaddrs fails, the empty result leaves ShowPage on its loopback host.
  ifaddrs* List = nullptr;
  if (getifaddrs(&List) != 0) return QString();
  QString Found;
  // The loop stops at the first match because the condition tests Found. When several interfaces
  // have IPv4 addresses, the list's order decides which one is used.
  for (ifaddrs* I = List; I && Found.isEmpty(); I = I->ifa_next) {
    if (!I->ifa_addr || I->ifa_addr->sa_family != AF_INET) continue;
    const in_addr A = reinterpret_cast<sockaddr_in*>(I->ifa_addr)->sin_addr;
    if ((ntohl(A.s_addr) >> 24) == 127) continue;
    char Text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &A, Text, sizeof Text);
    Found = QString::fromLatin1(Text);
  }
  // Once getifaddrs has succeeded, the list is freed on every path, including when no address was
  // found.
  freeifaddrs(List);
  return Found;
}

}  // namespace

// Builds every control top to bottom in one vertical layout and wires the signals. Only at the end
// does it add itself to Tabs as a page, which gives it its parent.
TOptionsRemoteTab::TOptionsRemoteTab(QTabWidget* Tabs) {
  setObjectName(QStringLiteral("tsRemote"));
  auto* L = new QVBoxLayout(this);
  L->setContentsMargins(8, 8, 8, 8);
  L->setSpacing(5);

  auto* EnabledRow = new QHBoxLayout;
  cbRemoteEnabled = new QCheckBox;
  cbRemoteEnabled->setObjectName(QStringLiteral("cbRemoteEnabled"));
  EnabledRow->addWidget(cbRemoteEnabled, 0, Qt::AlignTop);
  auto* EnabledText = new QLabel(rsOptRemoteEnabled);
  EnabledText->setWordWrap(true);
  EnabledText->setBuddy(cbRemoteEnabled);
  EnabledRow->addWidget(EnabledText, 1);
  L->addLayout(EnabledRow);

  edOscPort = AddSpin(L, QStringLiteral("edOscPort"), RemoteRange::PortMin, RemoteRange::PortMax, rsOptRemoteOscPort);
  edHttpPort = AddSpin(L, QStringLiteral("edHttpPort"), RemoteRange::PortMin, RemoteRange::PortMax, rsOptRemoteHttpPort);

  cbRemoteLan = new QCheckBox;
  cbRemoteLan->setObjectName(QStringLiteral("cbRemoteLan"));
  auto* LanRow = new QHBoxLayout;
  LanRow->addWidget(cbRemoteLan, 0, Qt::AlignTop);
  auto* LanText = new QLabel(rsOptRemoteLan);
  LanText->setWordWrap(true);
  LanText->setBuddy(cbRemoteLan);
  LanRow->addWidget(LanText, 1);
  L->addLayout(LanRow);
  lblRemoteLanWarning = new QLabel(rsOptRemoteLanWarning);
  lblRemoteLanWarning->setObjectName(QStringLiteral("lblRemoteLanWarning"));
  lblRemoteLanWarning->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
  L->addWidget(lblRemoteLanWarning);

  auto* TokenRow = new QHBoxLayout;
  TokenRow->addWidget(new QLabel(rsOptRemoteToken));
  edRemoteToken = new QLineEdit;
  edRemoteToken->setObjectName(QStringLiteral("edRemoteToken"));
  edRemoteToken->setReadOnly(true);
  edRemoteToken->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  TokenRow->addWidget(edRemoteToken, 1);
  btnRemoteCopy = new QPushButton(rsOptRemoteCopy);
  btnRemoteCopy->setObjectName(QStringLiteral("btnRemoteCopy"));
  btnRemoteCopy->setAutoDefault(false);
  TokenRow->addWidget(btnRemoteCopy);
  btnRemoteRegenerate = new QPushButton(rsOptRemoteRegenerate);
  btnRemoteRegenerate->setObjectName(QStringLiteral("btnRemoteRegenerate"));
  btnRemoteRegenerate->setAutoDefault(false);
  TokenRow->addWidget(btnRemoteRegenerate);
  L->addLayout(TokenRow);

  edForceAutoRelease =
      AddSpin(L, QStringLiteral("edForceAutoRelease"), 0, RemoteRange::AutoReleaseMax, rsOptRemoteAutoRelease);

  lblRemotePage = new QLabel;
  lblRemotePage->setObjectName(QStringLiteral("lblRemotePage"));
  lblRemotePage->setTextInteractionFlags(Qt::TextSelectableByMouse);
  L->addWidget(lblRemotePage);
  lblRemoteStatus = new QLabel;
  lblRemoteStatus->setObjectName(QStringLiteral("lblRemoteStatus"));
  lblRemoteStatus->setWordWrap(true);
  L->addWidget(lblRemoteStatus);
  L->addStretch();

  // This runs on every toggle, including ones made from code, which is why Fill blocks this box's
  // signals while loading.
  connect(cbRemoteEnabled, &QCheckBox::toggled, this, [this] { EnabledClick(); });
  // Toggling the LAN box or changing the HTTP port rebuilds the shown address at once, before
  // anything is stored.
  connect(cbRemoteLan, &QCheckBox::toggled, this, [this] { ShowPage(); });
  connect(edHttpPort, &QSpinBox::valueChanged, this, [this] { ShowPage(); });
  connect(btnRemoteCopy, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(edRemoteToken->text()); });
  // A new token goes only into the edit; RemotePrefs keeps the old one until Store runs.
  connect(btnRemoteRegenerate, &QPushButton::clicked, this, [this] { edRemoteToken->setText(RemoteToken_New()); });
  Tabs->addTab(this, rsOptTabRemote);
}

// Signals are blocked while the enabled box is set, so loading prefs that are enabled but hold an
// invalid token does not quietly create a new token. The previous blocking state is restored
// rather than forced off. The other setters still emit, but their signals only recompute the page
// address.
void TOptionsRemoteTab::Fill() {
  const TRemotePrefs& P = RemotePrefs;
  const bool Old = cbRemoteEnabled->blockSignals(true);
  cbRemoteEnabled->setChecked(P.Enabled);
  cbRemoteEnabled->blockSignals(Old);
  edOscPort->setValue(P.OscPort);
  edHttpPort->setValue(P.HttpPort);
  cbRemoteLan->setChecked(P.Lan);
  edRemoteToken->setText(P.Token);
  edForceAutoRelease->setValue(P.ForceAutoRelease);
  const QString Banner = Remote_Banner();
  // A non-empty banner wins and gets the warning colour. Otherwise the text says whether the
  // remote is running or off, with no style.
  lblRemoteStatus->setStyleSheet(Banner.isEmpty() ? QString() : QStringLiteral("color: #C00000;"));
  lblRemoteStatus->setText(!Banner.isEmpty() ? Banner : Remote_Running() ? rsOptRemoteRunning : rsOptRemoteOff);
  // This is called directly because, if the LAN box and port already held these values, no signal
  // fired.
  ShowPage();
}

void TOptionsRemoteTab::Store() {
  TRemotePrefs& P = RemotePrefs;
  // The token is compared before it is overwritten; only a changed token triggers the immediate
  // write below.
  const bool NewToken = P.Token != edRemoteToken->text();
  P.Enabled = cbRemoteEnabled->isChecked();
  P.OscPort = edOscPort->value();
  P.HttpPort = edHttpPort->value();
  P.Lan = cbRemoteLan->isChecked();
  P.Token = edRemoteToken->text();
  P.ForceAutoRelease = edForceAutoRelease->value();
  // A token given to a phone must outlive a power cut: it is written at once.
  if (NewToken) Remote_StorePrefs();
  // This always runs last, so the remote follows every stored field whether or not the token
  // changed.
  Remote_Apply();
}

void TOptionsRemoteTab::EnabledClick() {
  // Acts only when the box is checked and the token fails RemoteToken_Valid. Unchecking the box,
  // or a valid token, leaves the edit untouched.
  if (cbRemoteEnabled->isChecked() && !RemoteToken_Valid(edRemoteToken->text())) edRemoteToken->setText(RemoteToken_New());
}

void TOptionsRemoteTab::ShowPage() {
  QString Host = QStringLiteral("127.0.0.1");
  if (cbRemoteLan->isChecked()) {
    const QString Lan = LanAddress();
    if (!Lan.isEmpty()) Host = Lan;
  }
  lblRemotePage->setText(rsFmtOptRemotePage.arg(QStringLiteral("http://%1:%2/").arg(Host).arg(edHttpPort->value())));
}
