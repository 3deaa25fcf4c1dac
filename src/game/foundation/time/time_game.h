#pragma once

/// The game clock's scale is the product of four factors, so that a pause, a video, the double speed and a
/// tutorial's stop can overlap without undoing each other. Every scene starts with all four at 1.
namespace hk::TimeGame {

float TimeScalePauseGame();
void SetTimeScalePauseGame(float factor);
float TimeScaleAds();
void SetTimeScaleAds(float factor);
float TimeSpeedGame();
/// Posts `SpeedGameChanged`.
void SetTimeSpeedGame(float factor);
float TimeTutorial();
void SetTimeTutorial(float factor);

/// Applies the product to the game clock.
void Reload();
/// Resets the factors at every scene unload from now on.
void Init();

}  // namespace hk::TimeGame
