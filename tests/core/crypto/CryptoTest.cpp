/*
 * Holds the ciphers, digests and encodings to fixed expected results, so that text stored earlier
 * stays readable; a round trip alone would not notice a changed format. The static Crypto calls
 * take their key and IV from the application identity, so the fixture installs a known one before
 * each test. The Base64 and RSA tests do not depend on that identity and run without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/crypto/Base64.h"
#include "core/crypto/Crypto.h"
#include "core/crypto/CryptoAlgorithm.h"
#include "core/crypto/RSACryptoAlgorithm.h"
#include "core/crypto/SymmetricCryptoAlgorithm.h"
#include "tests/core/crypto/TestIdentity.h"

using namespace Nimbra::Cryptography;

namespace {

// Writes two lower-case digits per byte, high half first, so 0xA2 becomes "a2". The inner +=
// returns out itself, which lets the second digit be appended in the same statement.
std::string Hex(const Bytes& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) (out += kHex[b >> 4]) += kHex[b & 15];
  return out;
}

class CryptoTest : public ::testing::Test {
 protected:
  void SetUp() override { Testing::UseTestIdentity(); }
};

TEST_F(CryptoTest, KeyMaterialIsTheDigestOfTheApplicationIdentity) {
  EXPECT_EQ(Hex(Crypto::KeyBytes()), Testing::kTestKeyHex);
  EXPECT_EQ(Hex(Crypto::IVBytes()), Testing::kTestIvHex);
}

TEST_F(CryptoTest, DefaultCipherMatchesStandardAesEcbWithPkcs7) {
  // openssl enc -aes-128-ecb -K <key> | base64
  const struct {
    // Padding always adds 1 to 16 bytes. "NewUser" has 7, gains 9 and fills one block, which is 24
    // Base64 characters; the 16-byte text grows to 32 bytes and 44 characters.
    std::string plain, stored;
  } cases[] = {
      {"NewUser", "GsYGfiApxcYTYnP2KcJnnQ=="},
      {"Rated_1.0.0", "pP3pONYGkWeP07jtiEmNGg=="},
      {"", "JEiTTtnsTVAMQTFkUvQIeA=="},  // one whole padding block
      {"False", "4PoM5BCWjks6n4XgQFHZRg=="},
      {"-0.001", "v8zglKjKTZOX3Zv/ZYbKpA=="},
      {"\xC3\xA9\xE4\xB8\xAD", "qgSRQvJ1G59w83eRn52b/A=="},                  // UTF-8 bytes as they are
      {"0123456789abcdef", "0b+ngoXabwjkEHQPoM/9ZyRIk07Z7E1QDEExZFL0CHg="},  // a full block adds one
  };
  for (int round = 0; round < 2; ++round) {  // the kept contexts give the same answer every time
    for (const auto& c : cases) {
      EXPECT_EQ(Crypto::EncryptString(c.plain), c.stored) << c.plain;
      EXPECT_EQ(Crypto::DecryptString(c.stored), c.plain) << c.stored;
    }
  }
}

TEST_F(CryptoTest, ChainedCiphersMatchStandardVectors) {
  // DES-CBC: key = IV = first 8 key bytes; AES-128-CBC: key with the version IV.
  EXPECT_EQ(Crypto::EncryptString("hello world", Crypto::Algorithm::DES), "P204y0ydHcRYB7mpXI0jjQ==");
  EXPECT_EQ(Crypto::EncryptString("hello world", Crypto::Algorithm::AES), "+2OjlmUAhV0WRHF5j42h+A==");
  // The repeat is deliberate: chaining must start from the IV again for each message. If state
  // were carried over from the previous call, this text would differ.
  EXPECT_EQ(Crypto::EncryptString("hello world", Crypto::Algorithm::AES), "+2OjlmUAhV0WRHF5j42h+A==");
  EXPECT_EQ(Crypto::DecryptString("P204y0ydHcRYB7mpXI0jjQ==", Crypto::Algorithm::DES), "hello world");
}

TEST_F(CryptoTest, EveryAlgorithmRoundTripsText) {
  // Covers no bytes, one byte, exactly one block, multi-byte characters and a text of several
  // blocks. The 100 bytes also go through RSA, which takes at most the modulus size less 11, so
  // its default key must have a modulus of at least 111 bytes.
  const std::string texts[] = {"", "a", "0123456789abcdef", "\xE4\xB8\xAD\xE6\x96\x87 text", std::string(100, 'x')};
  for (auto algorithm : {Crypto::Algorithm::Default, Crypto::Algorithm::Reverse, Crypto::Algorithm::XOR,
                         Crypto::Algorithm::DES, Crypto::Algorithm::AES, Crypto::Algorithm::RSA}) {
    for (const auto& text : texts) {
      const std::string stored = Crypto::EncryptString(text, algorithm);
      EXPECT_EQ(Crypto::DecryptString(stored, algorithm), text) << static_cast<int>(algorithm) << " " << text;
    }
  }
}

TEST_F(CryptoTest, SimpleCiphersWorkAsDescribed) {
  ReverseCryptoAlgorithm reverse;
  EXPECT_EQ(reverse.Encrypt({1, 2, 3}), (Bytes{3, 2, 1}));
  EXPECT_EQ(reverse.Decrypt(reverse.Encrypt({1, 2, 3})), (Bytes{1, 2, 3}));
  XORCryptoAlgorithm xorCipher(Bytes{1, 2});
  // The key repeats over the data: bytes 0, 1 and 2 meet key bytes 1, 2 and 1 again. Since the
  // data is zero, the result is the key stream itself.
  EXPECT_EQ(xorCipher.Encrypt({0, 0, 0}), (Bytes{1, 2, 1}));
  EXPECT_EQ(xorCipher.Decrypt({1, 2, 1}), (Bytes{0, 0, 0}));
  // An empty key has no byte to combine with, so the data passes through unchanged. The base class
  // below does the same for any input.
  EXPECT_EQ(XORCryptoAlgorithm(Bytes{}).Encrypt({7, 8}), (Bytes{7, 8}));
  EXPECT_EQ(CryptoAlgorithm().Encrypt({4, 5}), (Bytes{4, 5}));
}

TEST_F(CryptoTest, UndecodableInputThrowsAndLeavesTheCipherUsable) {
  const std::string bad[] = {
      "not base64!",               // alphabet
      "GsYGfiApxcYTYnP2KcJnnQ=",   // length
      "GsYGfiApxcYTYnP2KcJn",      // 15 bytes: not a whole block
      "AAAAAAAAAAAAAAAAAAAAAA==",  // a block whose padding does not check out
  };
  for (const auto& text : bad) EXPECT_THROW(Crypto::DecryptString(text), CryptoError) << text;
  // The contexts are kept between calls, so a decryption that failed halfway must not spoil the
  // next valid one.
  EXPECT_EQ(Crypto::DecryptString("GsYGfiApxcYTYnP2KcJnnQ=="), "NewUser");
}

TEST_F(CryptoTest, OutOfRangeAlgorithmGivesTheDefaultInstance) {
  // Compares addresses, so the fallback has to be the very same instance and not an equal one.
  // Values above and below the range are both tried.
  EXPECT_EQ(&Crypto::GetCryptoAlgorithm(static_cast<Crypto::Algorithm>(42)),
            &Crypto::GetCryptoAlgorithm(Crypto::Algorithm::Default));
  EXPECT_EQ(&Crypto::GetCryptoAlgorithm(static_cast<Crypto::Algorithm>(-1)),
            &Crypto::GetCryptoAlgorithm(Crypto::Algorithm::Default));
}

TEST_F(CryptoTest, KeyLengthsAreChecked) {
  // DES takes a key of 8 bytes, so 16 are refused. Ten bytes fit no AES key size while 32 do, and
  // the AES IV has to be a full block of 16.
  EXPECT_THROW(DESCryptoAlgorithm(Bytes(16, 1)), CryptoError);
  EXPECT_THROW(SymmetricCryptoAlgorithm(Bytes(10, 1)), CryptoError);
  EXPECT_THROW(AESCryptoAlgorithm(Bytes(16, 1), Bytes(8, 1)), CryptoError);
  EXPECT_NO_THROW(SymmetricCryptoAlgorithm(Bytes(32, 1)));
}

TEST_F(CryptoTest, DigestsMatchStandardVectors) {
  EXPECT_EQ(Crypto::MD5("The quick brown fox"), "a2004f37730b9445670a738fa0fc9ee5");
  EXPECT_EQ(Crypto::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Hex(Crypto::MD5Bytes("The quick brown fox")), "a2004f37730b9445670a738fa0fc9ee5");
  // openssl dgst -sha256 -mac HMAC -macopt hexkey:<key> / -hmac secret
  EXPECT_EQ(Hex(Crypto::SHA256Bytes("payload")), "959d31b253fec9b0090ae3ef4434c0d0a8eac39f77047879093c7d0cb63f486c");
  EXPECT_EQ(Hex(Crypto::SHA256Bytes("payload", Bytes{'s', 'e', 'c', 'r', 'e', 't'})),
            "b82fcb791acec57859b989b430a826488ce2e479fdf92326bd0a2e8375a42ba4");
}

TEST(Base64Test, DecodingIsStrict) {
  EXPECT_EQ(Base64::Encode({}), "");
  EXPECT_EQ(Base64::Encode({'f', 'o'}), "Zm8=");
  EXPECT_EQ(Base64::Decode("Zm8="), (Bytes{'f', 'o'}));
  EXPECT_EQ(Base64::Decode("Zm9v"), (Bytes{'f', 'o', 'o'}));
  // Empty text is valid and decodes to no bytes, which is different from the empty optional that
  // marks refused input.
  EXPECT_EQ(Base64::Decode(""), Bytes{});
  // In turn: padding missing, padding before data, too much padding, data after the padding, a
  // blank inside, and a line break at the end.
  for (const char* bad : {"Zm8", "Zm=8", "Z===", "Zm8=Zm9v", "Zm 8", "Zm8\n"})
    EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

TEST(RsaTest, KeyTextsHaveTheStandardShapeAndTravel) {
  RSACryptoAlgorithm owner(1024);
  // Cuts out the text between the tags and decodes it. The 2 stands for the angle brackets: for
  // "P" the content starts 3 characters after "<P>" begins. value() throws if the content is not
  // valid Base64.
  auto field = [](const std::string& xml, const std::string& tag) {
    const auto from = xml.find("<" + tag + ">") + tag.size() + 2;
    return Base64::Decode(xml.substr(from, xml.find("</" + tag + ">") - from)).value();
  };
  EXPECT_EQ(owner.publicKey.find("<P>"), std::string::npos);
  // 1024 bits are 128 bytes. The primes and the values derived from them are half as long, 64
  // bytes each.
  EXPECT_EQ(field(owner.publicKey, "Modulus").size(), 128u);
  // 65537 in big-endian order.
  EXPECT_EQ(field(owner.publicKey, "Exponent"), (Bytes{1, 0, 1}));
  for (const char* half : {"P", "Q", "DP", "DQ", "InverseQ"}) EXPECT_EQ(field(owner.privateKey, half).size(), 64u);
  EXPECT_EQ(field(owner.privateKey, "D").size(), 128u);

  // Someone holding only the public text can write to the owner.
  RSACryptoAlgorithm sender(512);
  sender.publicKey = owner.publicKey;
  const Bytes message{'h', 'i'};
  const Bytes sealed = sender.Encrypt(message);
  // The sender's own key has 512 bits and would give 64 bytes. Getting 128 shows that Encrypt uses
  // the public text just assigned, while the sender's private key stays the old one and cannot
  // open the result.
  EXPECT_EQ(sealed.size(), 128u);
  EXPECT_EQ(owner.Decrypt(sealed), message);
  EXPECT_THROW(sender.Decrypt(sealed), CryptoError);        // wrong private key
  // 128 - 11 = 117 bytes is the longest message for this key, so 118 is one too many.
  EXPECT_THROW(owner.Encrypt(Bytes(118, 1)), CryptoError);  // longer than modulus - 11
  owner.RegenerateKeyPair(512);
  // 512 bits are 64 bytes, so the key text was replaced along with the key pair.
  EXPECT_EQ(field(owner.publicKey, "Modulus").size(), 64u);
  sender.publicKey = "<RSAKeyValue><Modulus>@@@@</Modulus></RSAKeyValue>";
  // The assignment itself checks nothing; a modulus that is not Base64 is reported when the key is
  // used.
  EXPECT_THROW(sender.Encrypt(message), CryptoError);
}

}  // namespace
