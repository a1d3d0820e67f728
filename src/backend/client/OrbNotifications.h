#pragma once

/// What the game-server client posts, always on the GL thread. None carries an object unless it says so.

/// The first communication is answered: requests can be made.
inline constexpr const char* kNotificationSessionEstablished = "472c55b1-ddff-464b-b348-72ba5c0aead3";
/// The client has given up. Nothing reconnects until the next `OrbManager::start`.
inline constexpr const char* kNotificationConnectionLost = "a4cfcb93-8cf5-490f-8531-e998a1fe4f41";
/// The server refuses this version of the game.
inline constexpr const char* kNotificationMustUpdate = "a7467499-d7d9-4362-9f95-90e1ced77196";
/// These two come together, in this order, when the account is blocked or replaced.
inline constexpr const char* kNotificationUsernameReplaced = "4ea3bb93-a9e3-48b5-9797-c25a351d7431";
inline constexpr const char* kNotificationUserBlocked = "9f600ce0-549c-4e3b-b13a-b0ee18be0dbc";
inline constexpr const char* kNotificationOpenedOnAnotherDevice = "19c23c68-af90-408d-979e-accd577db59c";

/// The answers to `OrbLoading::getProfiles` and `getSavegame`; the object is the `EngineDictionary` of their data.
inline constexpr const char* kNotificationServerDataInfoReceived = "f2081843-08bd-47a3-bbfc-820117006578";
inline constexpr const char* kNotificationSaveGameReceived = "a27d4221-4600-4505-99d0-426adf692791";
/// Any delivered answer, as an `OrbResponse`. It was posted under its request id just before.
inline constexpr const char* kNotificationResponseReceived = "82425896-81e7-49b0-a40e-29d6c9c5b518";

inline constexpr const char* kNotificationServerTimeReceived = "411ee364-c686-408c-a2bc-d941914b1e21";
/// How far the opening of a session has come, as an `EngineInteger`.
inline constexpr const char* kNotificationConnectionProgress = "6934ff4d-f5ac-48bf-848c-dc1f72f384c3";
/// The object is an `EngineString` of the code.
inline constexpr const char* kNotificationCountryCodeReceived = "d8ff7942-df3c-46bc-bcf9-9d580b042847";
/// Five answers in a row were errors.
inline constexpr const char* kNotificationRequestsRejected = "3d77e502-5d53-48d4-b85b-c84fb22c880d";
inline constexpr const char* kNotificationRestoreSaveGame = "kNotificationRestoreSaveGame";
