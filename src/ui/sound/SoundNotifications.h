#pragma once

/// The main menu comes up, or a conversation has ended: either silences everything but the music.
inline constexpr const char* kNotificationShowMainMenu = "kNotificationShowMainMenu";
inline constexpr const char* kNotificationConversationEnded = "conversationEnded";
/// A voice-over cuts off the one before it.
inline constexpr const char* kNotificationVoiceoverInterrupted = "kNotificationVoiceoverInterrupted";
