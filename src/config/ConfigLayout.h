// The camera's configuration record, field by field, in offset order.
//
// This list is the one description of the 1792-byte image the camera reads from
// its SD card. Everything else (typed handles, the factory defaults, the names the
// command-line tool prints, the layout checks) is derived from it, so a field is
// added or moved here and nowhere else.
//
// X(name, offset, width, kind, encoding, default rule, default value, options, secret)
//   kind      Reserved | U32 | U8 | Digits | Text       (how the bytes are held)
//   encoding  what the stored value means to a user
//   rule      NotTouched | Value | Spaces | Zeros       (what ApplyDefaults writes)
//   options   the option list of a list field, kNoOptions otherwise
#pragma once

// clang-format off
#define CAMTUNE_CONFIG_LAYOUT(X)                                                                         \
  X(Reserved000, 0x000, 4, Reserved, Reserved, NotTouched, 0, kNoOptions, false)                          \
  X(ImageSize, 0x004, 4, U32, List, Value, 2, kImageSizeOptions, false)                                  \
  X(Reserved008, 0x008, 60, Reserved, Reserved, NotTouched, 0, kNoOptions, false)                         \
  X(DateStamp, 0x044, 4, U32, List, Value, 2, kDateStampOptions, false)                                  \
  X(Reserved048, 0x048, 20, Reserved, Reserved, NotTouched, 0, kNoOptions, false)                         \
  X(ShotNumber, 0x05C, 4, U32, List, Value, 0, kShotNumberOptions, false)                                \
  X(Reserved060, 0x060, 4, Reserved, Reserved, NotTouched, 0, kNoOptions, false)                          \
  X(VideoSize, 0x064, 4, U32, List, Value, 0, kVideoSizeOptions, false)                                  \
  X(Reserved068, 0x068, 36, Reserved, Reserved, NotTouched, 0, kNoOptions, false)                         \
  X(RecordAudio, 0x08C, 4, U32, List, Value, 1, kRecordAudioOptions, false)                              \
  X(Reserved090, 0x090, 48, Reserved, Reserved, NotTouched, 0, kNoOptions, false)                         \
  X(Fixed0C0, 0x0C0, 4, U32, Fixed, Value, 3, kNoOptions, false)                                          \
  X(Reserved0C4, 0x0C4, 8, Reserved, Reserved, NotTouched, 0, kNoOptions, false)                          \
  X(Language, 0x0CC, 4, U32, List, Value, 0, kLanguageOptions, false)                                    \
  X(Reserved0D0, 0x0D0, 56, Reserved, Reserved, NotTouched, 0, kNoOptions, false)                         \
  X(CaptureMode, 0x108, 4, U32, List, Value, 0, kCaptureModeOptions, false)                              \
  X(PirSensitivity, 0x10C, 4, U32, List, Value, 1, kPirSensitivityOptions, false)                        \
  X(Timer1Off, 0x110, 4, U32, OffFlag, Value, 1, kNoOptions, false)                                      \
  X(Timer2Off, 0x114, 4, U32, OffFlag, Value, 1, kNoOptions, false)                                      \
  X(Timer3Off, 0x118, 4, U32, OffFlag, Value, 1, kNoOptions, false)                                      \
  X(PasswordOff, 0x11C, 4, U32, OffFlag, Value, 1, kNoOptions, false)                                    \
  X(SerialNoOff, 0x120, 4, U32, OffFlag, Value, 1, kNoOptions, false)                                    \
  X(TimeLapseOff, 0x124, 4, U32, OffFlag, Value, 1, kNoOptions, false)                                   \
  X(SmsCtrlOff, 0x128, 4, U32, OffFlag, Value, 1, kNoOptions, false)                                     \
  X(OrgNameOff, 0x12C, 4, U32, OffFlag, Value, 1, kNoOptions, false)                                     \
  X(SdCycle, 0x130, 4, U32, List, Value, 1, kOnOffOptions, false)                                        \
  X(Fixed134, 0x134, 4, U32, Fixed, Value, 0, kNoOptions, false)                                          \
  X(MmsOption, 0x138, 4, U32, List, Value, 2, kMmsOptionOptions, false)                                  \
  X(Fixed13C, 0x13C, 4, U32, Fixed, Value, 0, kNoOptions, false)                                          \
  X(DataOption, 0x140, 4, U32, List, Value, 2, kDataOptionOptions, false)                                \
  X(Reserved144, 0x144, 184, Reserved, Reserved, NotTouched, 0, kNoOptions, false)                        \
  X(ShotNumber2, 0x1FC, 4, U32, List, Value, 0, kShotNumberOptions, false)                               \
  X(Reserved200, 0x200, 328, Reserved, Reserved, NotTouched, 0, kNoOptions, false)                        \
  X(GpsSwitch, 0x348, 4, U32, List, Value, 1, kOnOffOptions, false)                                      \
  X(Fixed34C, 0x34C, 4, U32, Fixed, Value, 0, kNoOptions, false)                                          \
  X(Reserved350, 0x350, 208, Reserved, Reserved, NotTouched, 0, kNoOptions, false)                        \
  X(FtpDirectory, 0x420, 32, Text, Text, Zeros, 0, kNoOptions, false)                                    \
  X(Reserved440, 0x440, 4, Reserved, Reserved, NotTouched, 0, kNoOptions, false)                          \
  X(VideoLength, 0x444, 4, U32, Seconds, Value, 30, kNoOptions, false)                                   \
  X(CaptureInterval, 0x448, 4, U32, Interval, Value, 10, kNoOptions, false)                              \
  X(TimeLapseTime, 0x44C, 4, U32, TimeHMS, Value, 0, kNoOptions, false)                                  \
  X(SmsCtrlInterval, 0x450, 4, U32, TimeHM, NotTouched, 0, kNoOptions, false)                            \
  X(Timer1Start, 0x454, 4, U32, TimeHM, Value, 0, kNoOptions, false)                                     \
  X(Timer2Start, 0x458, 4, U32, TimeHM, Value, 0, kNoOptions, false)                                     \
  X(Timer3Start, 0x45C, 4, U32, TimeHM, Value, 0, kNoOptions, false)                                     \
  X(Timer1Stop, 0x460, 4, U32, TimeHM, Value, 0, kNoOptions, false)                                      \
  X(Timer2Stop, 0x464, 4, U32, TimeHM, Value, 0, kNoOptions, false)                                      \
  X(Timer3Stop, 0x468, 4, U32, TimeHM, Value, 0, kNoOptions, false)                                      \
  X(CameraPassword, 0x46C, 4, Digits, Digits, Zeros, 0, kNoOptions, true)                                \
  X(SerialNumber, 0x470, 4, Digits, Digits, Zeros, 0, kNoOptions, false)                                 \
  X(OrgName, 0x474, 8, Text, Text, Spaces, 0, kNoOptions, false)                                         \
  X(MmsApn, 0x47C, 32, Text, Text, Spaces, 0, kNoOptions, false)                                         \
  X(MmsAccount, 0x49C, 32, Text, Text, Spaces, 0, kNoOptions, false)                                     \
  X(MmsPassword, 0x4BC, 32, Text, Text, Spaces, 0, kNoOptions, true)                                     \
  X(MmscUrl, 0x4DC, 50, Text, Text, Spaces, 0, kNoOptions, false)                                        \
  X(MmsProxy, 0x50E, 15, Text, Text, Spaces, 0, kNoOptions, false)                                       \
  X(MmsPort, 0x51D, 5, Text, Text, Spaces, 0, kNoOptions, false)                                         \
  X(SmtpType, 0x522, 1, U8, MailPresetIndex, Value, 0, kNoOptions, false)                                \
  X(SmtpEncrypt, 0x523, 1, U8, List, Value, 0, kSmtpEncryptOptions, false)                               \
  X(SmtpServer, 0x524, 32, Text, Text, Spaces, 0, kNoOptions, false)                                     \
  X(SmtpPort, 0x544, 5, Text, Text, Spaces, 0, kNoOptions, false)                                        \
  X(SmtpEmail, 0x549, 32, Text, Text, Spaces, 0, kNoOptions, false)                                      \
  X(SmtpPassword, 0x569, 32, Text, Text, Spaces, 0, kNoOptions, true)                                    \
  X(Phone1, 0x589, 16, Text, Text, Spaces, 0, kNoOptions, false)                                         \
  X(Phone2, 0x599, 16, Text, Text, Spaces, 0, kNoOptions, false)                                         \
  X(Phone3, 0x5A9, 16, Text, Text, Spaces, 0, kNoOptions, false)                                         \
  X(Mailbox1, 0x5B9, 32, Text, Text, Spaces, 0, kNoOptions, false)                                       \
  X(Mailbox2, 0x5D9, 32, Text, Text, Spaces, 0, kNoOptions, false)                                       \
  X(Mailbox3, 0x5F9, 32, Text, Text, Spaces, 0, kNoOptions, false)                                       \
  X(DataApn, 0x619, 32, Text, Text, NotTouched, 0, kNoOptions, false)                                    \
  X(DataAccount, 0x639, 32, Text, Text, NotTouched, 0, kNoOptions, false)                                \
  X(DataPassword, 0x659, 32, Text, Text, NotTouched, 0, kNoOptions, true)                                \
  X(ApnMode, 0x679, 1, U8, List, NotTouched, 0, kApnModeOptions, false)                                  \
  X(CountryIndex, 0x67A, 1, U8, CountryIndex, NotTouched, 0, kNoOptions, false)                          \
  X(CarrierIndex, 0x67B, 1, U8, CarrierIndex, NotTouched, 0, kNoOptions, false)                          \
  X(Fixed67C, 0x67C, 1, U8, Fixed, Value, 0, kNoOptions, false)                                           \
  X(Reserved67D, 0x67D, 11, Reserved, Reserved, NotTouched, 0, kNoOptions, false)                         \
  X(FtpAccount, 0x688, 32, Text, Text, Spaces, 0, kNoOptions, false)                                     \
  X(FtpPassword, 0x6A8, 32, Text, Text, Spaces, 0, kNoOptions, true)                                     \
  X(FtpServer, 0x6C8, 50, Text, Text, Spaces, 0, kNoOptions, false)                                      \
  X(FtpPort, 0x6FA, 5, Text, Text, Spaces, 0, kNoOptions, false)                                         \
  X(Reserved6FF, 0x6FF, 1, Reserved, Reserved, NotTouched, 0, kNoOptions, false)
// clang-format on
