#include "desktop/WindowRun.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/DataFolders.h"
#include "app/Game.h"
#include "app/HeadlessRun.h"
#include "app/Main.h"
#include "desktop/ArtBudget.h"
#include "desktop/ContentLoader.h"
#include "desktop/DesktopAppService.h"
#include "desktop/GameInput.h"
#include "desktop/HouseAds.h"
#include "desktop/HouseRating.h"
#include "desktop/MixerEffects.h"
#include "desktop/MixerSound.h"
#include "desktop/PlatformOverlays.h"
#include "desktop/RasterPool.h"
#include "desktop/ScriptRecorder.h"
#include "desktop/ScriptReports.h"
#include "desktop/Session.h"
#include "desktop/StageRenderer.h"
#include "desktop/StartupWork.h"
#include "desktop/SystemBrowser.h"
#include "desktop/Window.h"
#include "engine/script/ScriptRunner.h"
#include "platform/HeadlessPlatform.h"

namespace desktop {
namespace {

// Loading work per loop turn, so the loading screen keeps its frame rate.
constexpr std::chrono::milliseconds kLoadSlice{8};

// Service calls a player's session keeps (tests of the live services read the latest ones).
constexpr size_t kLiveCallLog = 1000;

// Thrown out of a script's wait when the window is closed.
struct WindowClosed {};

// KEYHOLE_TIMING=<start time in ns since the epoch>: say when the first frame was shown and,
// at the end, the peak resident memory (measurement scripts set it; see docs/PERFORMANCE.md).
std::optional<long long> timingStart() {
  const char* v = std::getenv("KEYHOLE_TIMING");
  if (v == nullptr || *v == '\0') return std::nullopt;
  return std::atoll(v);
}

long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

bool isPress(const std::string& line) {
  std::vector<std::string> w;
  if (!engine::splitScriptLine(line, w) || w.empty()) return false;
  return w[0] == "press" || w[0] == "down" || w[0] == "up" || w[0] == "key" ||
         (w[0] == "pointer" && w.size() > 1 && w[1] != "move");
}

}  // namespace

struct WindowRun::Parts {
  std::unique_ptr<StartupWork> startup;
  std::shared_ptr<const engine::Layout> layout;  // read once, shared by every game of the run
  std::unique_ptr<Window> window;
  // Live services (a player's session).
  engine::CallLog log;
  std::unique_ptr<platform::FileKeyValueStore> store;
  std::unique_ptr<engine::SeededRandom> random;
  std::unique_ptr<SystemBrowser> browser;
  std::unique_ptr<DesktopAppService> app;
  std::unique_ptr<PlatformOverlays> overlays;
  std::unique_ptr<HouseBannerAds> bannerAds;
  std::unique_ptr<HouseVideoAds> videoAds;
  std::unique_ptr<HouseRating> rating;
  // Scripted runs: the headless platform's fakes.
  std::unique_ptr<platform::HeadlessPlatform> headless;
  std::unique_ptr<MixerSound> sound;
  // After the music, so its sounds are let go while the device is still open.
  std::unique_ptr<MixerEffects> effects;
  std::unique_ptr<app::Game> game;
  std::unique_ptr<SvgLibrary> svg;
  std::unique_ptr<RasterPool> pool;
  std::unique_ptr<TextRasterizer> text;
  std::unique_ptr<TextureCache> cache;
  std::unique_ptr<StageRenderer> renderer;
  std::unique_ptr<ContentLoader> loader;
  std::ofstream recordFile;
  std::unique_ptr<ScriptRecorder> recorder;
  std::unique_ptr<GameInput> input;
  std::unique_ptr<Session> session;
  bool timed = false;  // the first frame's time is said once
  // The renderer's raster bursts when the heap was last trimmed (the loading counts as one).
  std::optional<std::uint64_t> trimmedAfter;

  ~Parts() {
    // Users before what they use: the session, the drawing (its textures before the
    // renderer), the overlays off the stage, the game, then its services and the window.
    session.reset();
    input.reset();
    recorder.reset();
    loader.reset();
    renderer.reset();
    cache.reset();
    pool.reset();
    if (overlays) overlays->detach();
    game.reset();
  }
};

WindowRun::WindowRun(const app::CommandLine& commandLine)
    : commandLine_(commandLine), parts_(std::make_unique<Parts>()) {
  // A window of the usual size is the likely one: its art can be drawn before the display
  // says so. Full screen waits for the display's size.
  std::optional<OutputSize> guess;
  if (commandLine_.windowed) guess = OutputSize{Window::kWindowedWidth, Window::kWindowedHeight};
  // The window's own surface (the presenter asked for unless told otherwise) is drawn by a
  // renderer that blends straight alpha.
  std::string ignored;
  const bool straightAlpha =
      presenterFromEnvironment(ignored).value_or(Presenter::Surface) == Presenter::Surface;
  parts_->startup = std::make_unique<StartupWork>(app::Game::defaultAssetDir(),
                                                  app::Game::symbolsBuiltByName(gameOptions()),
                                                  "Main", guess, straightAlpha);
}

WindowRun::~WindowRun() = default;

int WindowRun::exec() {
  auto& p = *parts_;
  if (scripted() && !commandLine_.record.empty()) {
    std::cerr << "keyhole: --record writes a player's session; it does not go with --script or "
                 "--autoplay\n";
    return 2;
  }
  std::string error;
  const auto presenter = presenterFromEnvironment(error);
  if (!presenter) {
    std::cerr << error << "\n";
    return 2;
  }
  if (!commandLine_.record.empty()) {
    p.recordFile.open(commandLine_.record, std::ios::out | std::ios::trunc);
    if (!p.recordFile) {
      std::cerr << "keyhole: cannot write the recording " << commandLine_.record << ": "
                << std::strerror(errno) << "\n";
      return 2;
    }
  }
  // Layouts that do not hold together stop the start before anything is drawn. They are
  // checked, and the loading screen's art is made, while the display and the window are
  // opened (the window is shown only once the game has started).
  const SDL_Rect bounds = Window::initialBounds(!commandLine_.windowed);
  p.startup->outputSize({bounds.w, bounds.h});
  p.window = Window::open(!commandLine_.windowed, error, *presenter);
  std::string layoutErrors;
  p.layout = p.startup->layout(layoutErrors);
  if (!p.layout) {
    std::cerr << layoutErrors;
    return 2;
  }
  if (!p.window) {
    std::cerr << error << "\n";
    return 1;
  }
  openServices();
  openDrawing();
  p.startup->handOver([&p](const std::string& key, ReadyRaster ready) {
    p.renderer->adopt(key, std::move(ready));
  });
  if (!startGame()) return 2;
  planLoading();

  p.window->show();
  p.session->drawIfChanged();
  // Its thread is done by now, or all but: what it made is handed over.
  p.startup.reset();
  if (p.recorder) {
    // A recording starts with everything loaded, as a replay does, so its times match.
    p.loader->step(std::chrono::hours(1));
  }
  const int status = scripted() ? playScripts() : play();
  if (timingStart()) reportMemory();
  p.sound->endWithProcess();
  return status;
}

void WindowRun::openServices() {
  auto& p = *parts_;
  if (scripted()) {
    // Real music; every other service is a fake of the headless platform (startGame), so a
    // script means the same in a window as headless.
    p.sound = std::make_unique<MixerSound>(p.log, app::gameData().sound, std::cerr);
    if (p.sound->openDevice()) openEffects();
    p.window->setFullScreen(!commandLine_.windowed);
    return;
  }
  // What the live services report back goes into the recording, if one is made.
  auto reports = [this](const std::string& report) {
    auto& parts = *parts_;
    if (parts.recorder && parts.game) {
      parts.recorder->service(report, parts.game->runtime().clock().now());
    }
  };
  // A player's session logs its service calls only for the recent past.
  p.log.keepAtMost(kLiveCallLog);
  p.store = std::make_unique<platform::FileKeyValueStore>(app::profileFolder(commandLine_));
  p.random = std::make_unique<engine::SeededRandom>(commandLine_.seed);
  p.browser = std::make_unique<SystemBrowser>(p.log, std::cerr);
  p.app = std::make_unique<DesktopAppService>(p.log, *p.window, commandLine_.windowed);
  p.overlays = std::make_unique<PlatformOverlays>(*p.browser);
  p.bannerAds = std::make_unique<HouseBannerAds>(p.log, *p.overlays);
  p.videoAds = std::make_unique<HouseVideoAds>(p.log, *p.overlays, reports);
  p.rating = std::make_unique<HouseRating>(p.log, *p.overlays, *p.store, *p.browser, reports);
  p.sound = std::make_unique<MixerSound>(p.log, app::gameData().sound, std::cerr);
  if (p.sound->openDevice()) openEffects();
}

void WindowRun::openEffects() {
  auto& p = *parts_;
  p.effects = std::make_unique<MixerEffects>(p.log, app::gameData().sound, std::cerr);
  p.effects->loadAll();
}

bool WindowRun::startGame() {
  auto& p = *parts_;
  // A game that came before goes first, with what holds on to it.
  p.session.reset();
  p.input.reset();
  p.game.reset();
  engine::ServiceSet services;
  if (scripted()) {
    p.headless = std::make_unique<platform::HeadlessPlatform>(app::profileFolder(commandLine_),
                                                              commandLine_.seed);
    p.sound->silence();
    p.sound->logTo(p.headless->log);
    services = p.headless->services();
    services.sound = p.sound.get();
    if (p.effects) {
      p.effects->logTo(p.headless->log);
      services.effects = p.effects.get();
    }
  } else {
    services =
        engine::ServiceSet{p.sound.get(),    p.browser.get(), p.app.get(),    p.bannerAds.get(),
                           p.videoAds.get(), p.rating.get(),  p.random.get(), p.store.get()};
    services.effects = p.effects.get();
  }
  try {
    p.game = std::make_unique<app::Game>(gameOptions(), services);
  } catch (const engine::LayoutError& e) {
    std::cerr << e.what();
    return false;
  }
  if (p.overlays) {
    p.overlays->attach(p.game->runtime());
    // The advertisements keep quiet while a room is being played.
    p.overlays->quietWhile([&game = *p.game] { return game.main().screen() == "addlevel"; });
  }
  if (p.headless) wireScriptReports(*p.game, *p.headless);
  openSession();
  return true;
}

app::GameOptions WindowRun::gameOptions() {
  app::GameOptions options;
  if (!scripted()) {
    // A player sees the real loading; scripts count everything as loaded, as headless.
    options.loadProgress = [this] {
      const auto& loader = parts_->loader;
      return loader ? loader->progress() : std::pair<std::uint64_t, std::uint64_t>{0, 1};
    };
    options.symbolsBuiltByName = PlatformOverlays::symbols();
  }
  options.layout = parts_->layout;
  return options;
}

void WindowRun::openDrawing() {
  auto& p = *parts_;
  p.svg = std::make_unique<SvgLibrary>(app::Game::defaultAssetDir() / "art", std::cerr);
  p.pool =
      std::make_unique<RasterPool>(p.svg->artDir(), p.svg->reports(), RasterPool::defaultThreads());
  p.text = p.startup->takeText();
  int w = 0, h = 0;
  p.window->outputSize(w, h);
  p.cache = std::make_unique<TextureCache>(p.window->renderer(), artBudget(w, h).textures);
  p.renderer = std::make_unique<StageRenderer>(p.window->renderer(), *p.svg, *p.text, *p.cache,
                                               [this] { return parts_->game->languageTag(); });
  p.renderer->setPool(p.pool.get());
  p.renderer->setOutputKeepsFrame(p.window->keepsLastFrame());
  p.renderer->setComposed(true);
}

void WindowRun::planLoading() {
  auto& p = *parts_;
  // The shell's screens, the overlays a player may meet, each room's first scene; the music.
  std::vector<ContentRoot> roots{{"Main", false}};
  if (!scripted()) {
    for (const auto& s : PlatformOverlays::symbols()) roots.push_back({s, false});
  }
  for (const char* room : {"level1", "level2", "level3"}) roots.push_back({room, true});
  auto items = planContent(p.game->layout(), roots,
                           [this](const std::string& art) { return parts_->svg->fileBytes(art); });
  std::error_code ec;
  const auto trackBytes = std::filesystem::file_size(p.sound->fileOf("bgSound"), ec);
  items.push_back(
      ContentItem{"", 0, 0, "bgSound", ec ? 1 : std::max<std::uintmax_t>(1, trackBytes)});
  p.loader = std::make_unique<ContentLoader>(std::move(items), [this](const ContentItem& item) {
    auto& parts = *parts_;
    if (!item.track.empty()) {
      parts.sound->load(item.track);
      return;
    }
    int w = 0, h = 0;
    parts.window->outputSize(w, h);
    const double pixels = item.w * item.h * (w / 1280.0) * (h / 720.0);
    if (parts.cache->bytes() + static_cast<std::uint64_t>(pixels * 4) > artBudget(w, h).ahead)
      return;
    parts.renderer->prepare(item.art, item.w, item.h, w, h);
  });
}

void WindowRun::openSession() {
  auto& p = *parts_;
  auto& rt = p.game->runtime();
  if (p.recordFile.is_open()) {
    p.recorder = std::make_unique<ScriptRecorder>(p.recordFile, commandLine_.seed, std::cerr);
  }
  p.input = std::make_unique<GameInput>(rt, p.overlays.get(), p.recorder.get());
  p.session = std::make_unique<Session>(*p.window, rt, *p.renderer, *p.input);
  p.session->setInteractive(!scripted());
  p.session->setEachTurn([this] {
    auto& parts = *parts_;
    if (parts.browser) parts.browser->reap();
    int w = 0, h = 0;
    parts.window->outputSize(w, h);
    parts.cache->setBudget(artBudget(w, h).textures);
    if (!parts.loader || parts.loader->done()) {
      // Rasterising leaves freed memory in every thread's heap: give it back once a burst
      // (and the loading) is over.
      if (parts.trimmedAfter != parts.renderer->rasterBursts()) {
        parts.trimmedAfter = parts.renderer->rasterBursts();
        malloc_trim(0);
      }
      return false;
    }
    parts.loader->step(kLoadSlice);
    return !parts.loader->done();
  });
  if (const auto start = timingStart(); start && !p.timed) {
    p.timed = true;
    p.session->setFirstFrame([start] {
      std::cerr << "keyhole: first frame " << (nowNs() - *start) / 1000000.0 << " ms after start\n";
    });
  }
}

void WindowRun::reportMemory() {
  auto& p = *parts_;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  long pages = 0, resident = 0;
  if (std::ifstream statm("/proc/self/statm"); statm >> pages >> resident) {
    std::cerr << "keyhole: resident memory " << resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024.0
              << " MB at the end\n";
  }
  std::cerr << "keyhole: peak resident memory " << usage.ru_maxrss / 1024.0 << " MB, "
            << p.session->framesDrawn() << " frames drawn, " << p.cache->size() << " textures of "
            << p.cache->bytes() / 1048576.0 << " MB, renderer " << p.window->rendererName() << "\n";
}

int WindowRun::play() {
  auto& p = *parts_;
  // KEYHOLE_QUIT_AFTER=<ms>: ends the session after that much real time (measurements).
  const char* quitAfter = std::getenv("KEYHOLE_QUIT_AFTER");
  const std::uint64_t deadline =
      quitAfter != nullptr ? SDL_GetTicks64() + std::strtoull(quitAfter, nullptr, 10) : 0;
  p.session->run(
      [&] { return p.app->exitRequested() || (deadline != 0 && SDL_GetTicks64() >= deadline); });
  return 0;
}

int WindowRun::playScripts() {
  auto& p = *parts_;
  std::vector<std::filesystem::path> scripts;
  if (commandLine_.autoplay) {
    scripts = app::walkthroughScripts();
  } else {
    scripts.push_back(commandLine_.script);
  }
  try {
    for (size_t i = 0; i < scripts.size(); ++i) {
      // Each walkthrough starts a game afresh, as headless.
      if (i > 0 && !startGame()) return engine::ScriptRunner::ScriptError;
      if (commandLine_.autoplay) std::cout << "autoplay: " << scripts[i].string() << std::endl;
      engine::ScriptRunner runner(p.game->runtime(), p.game->scriptTarget(), p.headless->log,
                                  std::cout, std::cerr);
      runner.setWaiter([&p](engine::Millis ms) {
        p.session->realTimeWait(ms);
        if (p.session->quitting()) throw WindowClosed{};
      });
      runner.setAfterCommand([&p](const std::string& line) {
        p.session->drawIfChanged();
        if (isPress(line)) p.session->hold(kPressPause);
        if (p.session->quitting()) throw WindowClosed{};
      });
      const auto result = runner.runFile(scripts[i].string());
      if (result != engine::ScriptRunner::Passed) return result;
    }
    // The walkthroughs' last screen stays a moment before the window closes.
    if (commandLine_.autoplay) p.session->hold(1500);
  } catch (const WindowClosed&) {
    // What was not run did not pass.
    std::cerr << "keyhole: the window was closed before the script's end\n";
    return engine::ScriptRunner::Failed;
  }
  return engine::ScriptRunner::Passed;
}

}  // namespace desktop
