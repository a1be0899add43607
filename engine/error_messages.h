/*
 * These strings are shared between error_box.cpp and the places that report failures; an error box
 * shows an operation name, " : ", then one message.
 */
#pragma once

// Every operation name and message the engine's error box can show, as it
// shows them.
namespace err {

// Operation names are written the way the engine names its calls, namespace included, and go to
// the left of the " : ".
inline constexpr char OpScreen[] = "oxDraw::Screen";
inline constexpr char OpLoadObject[] = "oxDraw::LoadObject";
inline constexpr char OpSwapObject[] = "oxDraw::SwapObject";
inline constexpr char OpCreateObject[] = "oxDraw::CreateObject";
inline constexpr char OpSwapPack[] = "oxDraw::SwapPack";
inline constexpr char OpSoundLoadObject[] = "oxSound::LoadObject";
inline constexpr char OpResetStream[] = "oxSound::ResetStream";
inline constexpr char OpSetWait[] = "oxSystem::SetWait";

// These are Screen's failures, in the order of the steps it tries.
inline constexpr char NoDirectDraw[] = "DirectDrawが使用できません";
inline constexpr char NoFullScreen[] = "フルスクリーン化できません";
inline constexpr char NoDisplayMode[] = "解像度が変更できません";
inline constexpr char NoPrimarySurface[] = "表画面が生成できません";
inline constexpr char NoBackBuffer[] = "裏画面が生成できません";
inline constexpr char NoClipper[] = "クリップが生成できません";
inline constexpr char NoClipperWindow[] = "クリップにウィンドウハンドルを設定できません";
inline constexpr char NoClipperAttach[] = "表画面をクリップできません";
// InternalObjectErrors lists these four by object number 0 to 3, so their order must match the
// internal objects.
inline constexpr char NoBufferSprite[] = "Bufferスプライトが生成できません";
inline constexpr char NoScreenSprite[] = "Screenスプライトが生成できません";
inline constexpr char NoFontSprite[] = "Fontスプライトが生成できません";
inline constexpr char NoFontBufferSprite[] = "Fontバッファスプライトが生成できません";
inline constexpr char NoPixelFormat[] = "ピクセル情報が取得できません";
// These are messages for loading, packs, sound and waits, paired with the operation names above.
inline constexpr char NameTooLong[] = "ファイル名またはリソース名が長すぎます";
inline constexpr char TooManyObjects[] = "オブジェクト数が多過ぎます";
inline constexpr char CannotReadBmp[] = "BMPファイルを読み込めません";
inline constexpr char CannotCreateSprite[] = "スプライトを作成できません";
inline constexpr char NoPackFile[] = "パックファイル名が指定されていません";
inline constexpr char CannotExpandPack[] = "サーフェース間で展開できません";
inline constexpr char TooManyMixes[] = "ミックス数が多過ぎます";
inline constexpr char NoWaveResource[] = "WAVEリソースが見つかりません";
inline constexpr char NoSoundBuffer[] = "サウンドバッファが生成できません";
inline constexpr char CannotStream[] = "ストリーミング再生できません";
inline constexpr char WaitSlotOutOfRange[] = "ウェイトNoが範囲外です";

// This is the caption used for every error box.
inline constexpr char ErrorCaption[] = "エラー発生";

}  // namespace err
