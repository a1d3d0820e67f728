#pragma once

class Decoder;
class Encoder;

/// Base of everything that can sit in a save: it names its type, writes its members and reads them back.
/// The codec itself is in core/codec.
class Serializable {
public:
    /// The name saved as "__class__". A class that is read through a pointer returns its name in the factory.
    virtual const char* encodeType() const;
    virtual void encode(Encoder&) const {}
    virtual void initWithDecoder(Decoder&) {}
    virtual ~Serializable() = default;
};
