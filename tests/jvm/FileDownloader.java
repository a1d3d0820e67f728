package com.palvex.KVL.Marvane2;

/** Only the downloader's reports. */
final class FileDownloader {
    static native void onDownloadSuccess(String name, String md5);
    static native void onDownloadFailed(String url, String directory, String name, String md5, int retry);
    static native void onDownloadNotStored(String url, String directory, String name, String md5, int retry, int why);
}
