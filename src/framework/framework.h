#pragma once

// What nearly every screen, popup and game calls, under its short names.

#include "framework/locator/locator.h"
#include "framework/popup/popup_manager.h"
#include "framework/save/data_manager.h"
#include "framework/scenes/scene_handler.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/log.h"
#include "framework/util/utils.h"
#include "global/global.h"

using Common::Popup::PopupMgr;
using Common::Popup::PopupData::PopupQuitGameData;
using Common::Popup::PopupData::PopupRetryData;
using QF::Manager::DataMgr;
using QF::Manager::SoundMgr;
namespace Log = Orvane::Util::Log;
namespace Utils = QF::Util::Utils;
