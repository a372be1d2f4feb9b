#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_controls.h"
#include "replayer/player/playback_control.h"
#include "replayer/player/playback_model.h"
#include "replayer/player/player_art.h"
#include "replayer/player/player_ids.h"
#include "replayer/viewer_images.h"
#include "skin/skin_button.h"

inline constexpr char kPlayerRefused[] = "This replay file cannot be played.";

// The playback control of the viewer's playback dialog, keeping the contract of the movie it
// stands for: the dialog sets its movie, then the variable "repl.url" to the replay's path;
// every other variable is ignored, nothing is fetched and nothing comes back. The movie's
// folder is where its pictures lie ("Replayer_image" beside it).
class CReplayPlayerCtrl : public plat::Control {
public:
    CReplayPlayerCtrl();
    ~CReplayPlayerCtrl() override;

    bool Create(plat::Window& parent, int controlId, const plat::Rect& rect);
    void SetMovie(const std::string& moviePath);
    void SetVariable(std::string_view name, std::string_view value);

    // What is shown, for tests: the playback, none for a refused file.
    const CPlaybackControl* Playback() const { return m_Control.get(); }
    const PlaybackState* Shown() const;
    // The header's texts, or the refusal and why (the reader's line and cause).
    std::vector<std::string> ShownLines() const;

    // The buttons' work, also for tests; time is the layer's clock (plat::tickCount).
    void OnPlayPause();
    void OnStep();
    void OnSpeed();
    // The playback timer's work: the next step once its wait is over.
    void OnPlaybackTick();

    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

protected:
    void onPaint(plat::Painter& painter) override;

private:
    void Load(const std::string& replayPath);
    void ShowStep();
    void UpdateButtons();

    std::filesystem::path m_MovieFolder;
    std::unique_ptr<CPlaybackModel> m_Model;
    std::unique_ptr<CPlaybackControl> m_Control;
    std::vector<std::string> m_Refused;
    std::string m_sReported;  // the last line told to a driving test
    CPlayerArt m_Art;
    CSkinButton m_btnPlay, m_btnStep, m_btnSpeed;
    // The faces the buttons show, loaded again only when they change.
    const ViewerButtonFace* m_pPlayFace = nullptr;
    const ViewerButtonFace* m_pStepFace = nullptr;
    const ViewerButtonFace* m_pSpeedFace = nullptr;
};
