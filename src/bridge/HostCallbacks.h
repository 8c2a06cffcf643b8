#pragma once
// The functions that the host calls into the library, named by the JNI rule after the host
// class that declares them. They arrive on the host's threads: each copies its arguments (host
// records become MessageData there, with the calling thread's environment) and hands the work
// to the game thread through the scheduler's queue. Only getAppLanguage answers at once.
// Declared here so that tests call them as the host would.

#include <jni.h>

extern "C" {

// The app object and the asset manager.
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateShowSplash(
    JNIEnv* env, jclass type, jboolean shouldShow);
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_testapp_delegateOnLowMemory(JNIEnv* env,
                                                                           jclass type);

// The push service.
JNIEXPORT jstring JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_getAppLanguage(JNIEnv* env,
                                                                                   jclass type);
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateMessges(JNIEnv* env,
                                                                                 jclass type,
                                                                                 jint count,
                                                                                 jobject list);
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateQuenMsg(JNIEnv* env,
                                                                                 jclass type,
                                                                                 jint count,
                                                                                 jobject list);
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateMarchentMsg(JNIEnv* env,
                                                                                     jclass type,
                                                                                     jint count,
                                                                                     jobject list);
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegatePackages(JNIEnv* env,
                                                                                  jclass type,
                                                                                  jint count,
                                                                                  jobject list);
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateShouldUpdate(JNIEnv* env,
                                                                                      jclass type);
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateResetCache(JNIEnv* env,
                                                                                    jclass type);
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateLastReadDate(JNIEnv* env,
                                                                                      jclass type,
                                                                                      jfloat date);
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateFetchMsgFail(JNIEnv* env,
                                                                                      jclass type);

// The shared-asset download.
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateDownloadAssetsSuccess(
    JNIEnv* env, jclass type);
JNIEXPORT void JNICALL
Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateDownloadAssetsFailed(JNIEnv* env, jclass type);
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateDownloadAssetsProgress(
    JNIEnv* env, jclass type, jfloat percent);

// The episode-pack downloads.
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateSuccess(
    JNIEnv* env, jclass type, jint index);
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateFailed(JNIEnv* env,
                                                                                        jclass type,
                                                                                        jint index);
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateProgress(
    JNIEnv* env, jclass type, jint index, jfloat value);
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateAllEpisodesSuccess(
    JNIEnv* env, jclass type);
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateAllEpisodesFailed(
    JNIEnv* env, jclass type);

// The microphone.
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_util_BlowDetecter_delegateBlow(JNIEnv* env,
                                                                              jclass type);

}  // extern "C"
