/*
 * Plays a replay inside a dialog control: SetMovie picks the picture folder, and SetVariable with
 * "repl.url" reads the file into m_Model and m_Control. Button clicks and a timer act on
 * m_Control, then ShowStep refreshes the buttons and asks for a repaint, which draws the model's
 * state at the control's step. m_Model and m_Control are set and cleared together, and the methods
 * rely on that by testing just one of them. Create must come before a replay is loaded, because
 * the timer needs the window's handle.
 */
#include "replayer/player/replay_player_ctrl.h"

#include "platform/clock.h"
#include "platform/test_driver.h"
#include "platform/timer.h"
#include "replay/replay_reader.h"
#include "replayer/player/player_layout.h"
#include "replayer/player/player_report.h"
#include "replayer/player/player_view.h"
#include "replayer/viewer_images.h"

namespace {

// The timer just polls; Tick decides against the clock whether a step is due. The shortest bet
// wait at x4, 400 / 4 = 100 ms, spans five ticks.
constexpr plat::WParam kPlaybackTimer = 1;
constexpr std::uint32_t kPlaybackTimerMs = 20;

// LoadFace tells faces apart by address, so they must outlive the control's face pointers. Play
// and Pause share one ID and place: one button with two pictures.
const ViewerButtonFace kPlayFace{IDC_PLAYER_PLAY, kPlayButtonRect, "btn_player_play", true};
const ViewerButtonFace kPauseFace{IDC_PLAYER_PLAY, kPlayButtonRect, "btn_player_pause", true};
const ViewerButtonFace kStepFace{IDC_PLAYER_STEP, kStepButtonRect, "btn_player_step", true};
const ViewerButtonFace kSpeedFaces[] = {
    {IDC_PLAYER_SPEED, kSpeedButtonRect, "btn_player_x1", true},
    {IDC_PLAYER_SPEED, kSpeedButtonRect, "btn_player_x2", true},
    {IDC_PLAYER_SPEED, kSpeedButtonRect, "btn_player_x4", true},
};

void LoadFace(CSkinButton& button, const ViewerButtonFace*& shown, const ViewerButtonFace& face,
              const std::filesystem::path& folder) {
    if (shown == &face) return;
    shown = &face;
    LoadViewerButtonFace(button, face, folder);
}

const ViewerButtonFace& SpeedFace(int speed) {
    return kSpeedFaces[speed >= 4 ? 2 : speed >= 2 ? 1 : 0];
}

}  // namespace

CReplayPlayerCtrl::CReplayPlayerCtrl() = default;

CReplayPlayerCtrl::~CReplayPlayerCtrl() {
    if (exists()) plat::killTimer(handle(), kPlaybackTimer);
}

bool CReplayPlayerCtrl::Create(plat::Window& parent, int controlId, const plat::Rect& rect) {
    if (!create(parent, controlId, rect)) return false;
    return m_btnPlay.Create(*this, IDC_PLAYER_PLAY, kPlayButtonRect) &&
           m_btnStep.Create(*this, IDC_PLAYER_STEP, kStepButtonRect) &&
           m_btnSpeed.Create(*this, IDC_PLAYER_SPEED, kSpeedButtonRect);
}

void CReplayPlayerCtrl::SetMovie(const std::string& moviePath) {
    m_MovieFolder = std::filesystem::path(moviePath).parent_path();
    m_Art.Load(m_MovieFolder / "Replayer_image");
    // LoadFace skips a face already shown; clearing the pointers makes it load the faces again
    // from the new folder.
    m_pPlayFace = m_pStepFace = m_pSpeedFace = nullptr;
    UpdateButtons();
    invalidate();
}

void CReplayPlayerCtrl::SetVariable(std::string_view name, std::string_view value) {
    if (name != "repl.url") return;
    Load(std::string(value));
}

void CReplayPlayerCtrl::Load(const std::string& replayPath) {
    m_Model.reset();
    m_Control.reset();
    m_Refused.clear();
    // Clearing the reported line lets the new file be reported even when its line equals the last
    // one.
    m_sReported.clear();
    auto read = ReadReplayFile(replayPath);
    if (const auto* error = std::get_if<ReplayError>(&read)) {
        m_Refused = {kPlayerRefused, error->Message()};
    } else {
        m_Model = std::make_unique<CPlaybackModel>(std::get<Replay>(read));
        m_Control = std::make_unique<CPlaybackControl>(m_Model->Waits());
        plat::setTimer(handle(), kPlaybackTimer, kPlaybackTimerMs);
    }
    ShowStep();
}

// The pointer leads into m_Model and is dead after the next Load.
const PlaybackState* CReplayPlayerCtrl::Shown() const {
    return m_Model ? &m_Model->StateAt(m_Control->Step()) : nullptr;
}

std::vector<std::string> CReplayPlayerCtrl::ShownLines() const {
    if (const PlaybackState* state = Shown()) return HeaderLines(*state);
    return m_Refused;
}

void CReplayPlayerCtrl::OnPlayPause() {
    if (!m_Control) return;
    m_Control->PlayPause(plat::tickCount());
    ShowStep();
}

void CReplayPlayerCtrl::OnStep() {
    if (!m_Control) return;
    m_Control->StepOnce();
    ShowStep();
}

void CReplayPlayerCtrl::OnSpeed() {
    if (!m_Control) return;
    m_Control->CycleSpeed();
    ShowStep();
}

void CReplayPlayerCtrl::OnPlaybackTick() {
    // An earlier replay's timer ticks on after a refused file, hence the test of m_Control. A tick
    // that changes nothing repaints nothing.
    if (m_Control && m_Control->Tick(plat::tickCount())) ShowStep();
}

void CReplayPlayerCtrl::ShowStep() {
    UpdateButtons();
    invalidate();
}

void CReplayPlayerCtrl::UpdateButtons() {
    // Until Create has made the buttons no face is loaded, and the face pointers stay as they are,
    // so a later call still loads what is due.
    if (!m_btnPlay.exists()) return;
    const bool playable = m_Control != nullptr;
    LoadFace(m_btnPlay, m_pPlayFace, playable && m_Control->Playing() ? kPauseFace : kPlayFace,
             m_MovieFolder);
    LoadFace(m_btnStep, m_pStepFace, kStepFace, m_MovieFolder);
    LoadFace(m_btnSpeed, m_pSpeedFace, SpeedFace(playable ? m_Control->Speed() : 1), m_MovieFolder);
    m_btnPlay.enable(playable);
    m_btnStep.enable(playable && !m_Control->AtEnd());
    m_btnSpeed.enable(playable);
}

plat::LResult CReplayPlayerCtrl::windowProc(std::uint32_t message, plat::WParam wParam,
                                            plat::LParam lParam) {
    if (message == plat::WM_TIMER && wParam == kPlaybackTimer) {
        OnPlaybackTick();
        return 0;
    }
    // The low 16 bits carry the button's ID, the bits above them the notification.
    if (message == plat::WM_COMMAND && (wParam >> 16) == plat::BN_CLICKED) {
        switch (static_cast<int>(wParam & 0xFFFF)) {
            case IDC_PLAYER_PLAY:
                OnPlayPause();
                return 0;
            case IDC_PLAYER_STEP:
                OnStep();
                return 0;
            case IDC_PLAYER_SPEED:
                OnSpeed();
                return 0;
            default:
                break;
        }
    }
    return plat::Control::windowProc(message, wParam, lParam);
}

void CReplayPlayerCtrl::onPaint(plat::Painter& painter) {
    std::string report;
    if (m_Model) {
        PaintPlayback(painter, m_Art, *Shown(), *m_Control);
        report = PlayerReportLine(*m_Control, *Shown());
    } else {
        PaintRefused(painter, m_Art, m_Refused);
        // m_Refused is empty until a file has been refused, and back() needs an element.
        report = PlayerRefusedLine(m_Refused.empty() ? std::string() : m_Refused.back());
    }
    // Told once painted, so that a driving test's dump shows what the line says.
    if (report != m_sReported) plat::testDriverReport(report);
    m_sReported = std::move(report);
}
