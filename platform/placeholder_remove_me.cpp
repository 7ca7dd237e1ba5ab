// Temporary: keeps the library non-empty until the platform layer lands.
namespace zlatkor { void platformPlaceholder() {} }
